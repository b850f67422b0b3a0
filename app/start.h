#pragma once
// The start routine: takes the project header from the program entry, shows
// the start-up window, runs the event loop and ends the process when the last
// window has gone.
namespace forms {

struct ProjectHeader {
    void (*showStartupWindow)();
};

// Shows the start-up window and runs the event loop; returns the exit status:
// 0 once the last window has gone, 1 when the start-up window could not be
// shown (after the user has answered the box that says so).
int Run(const ProjectHeader& header);

// Run, then the end of the process with its exit status.
[[noreturn]] void Start(const ProjectHeader& header);

}  // namespace forms
