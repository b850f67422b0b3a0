#pragma once
// The start routine: takes the project header from the program entry, shows
// the start-up window, runs the event loop and ends the process when the last
// window has gone.
namespace forms {

struct ProjectHeader {
    void (*showStartupWindow)();
};

[[noreturn]] void Start(const ProjectHeader& header);

}  // namespace forms
