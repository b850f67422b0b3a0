#include "message_box.h"

#include <windows.h>

#include <utility>

#include "project_header.h"

namespace forms {
namespace {

// The test seam: empty means the real system box.
MessageBoxRedirect::Sink& ActiveSink() {
    static MessageBoxRedirect::Sink sink;
    return sink;
}

}  // namespace

int MsgBox(std::wstring_view prompt, unsigned style, const wchar_t* title) {
    MessageBoxRequest request{std::wstring(prompt), style, title ? title : kApplicationTitle};
    if (const auto& sink = ActiveSink()) return sink(request);
    // No owner and task-modal: every window of the program is disabled while
    // the box is up, so no other handler can start meanwhile.
    return ::MessageBoxW(nullptr, request.prompt.c_str(), request.title.c_str(), style | MB_TASKMODAL);
}

MessageBoxRedirect::MessageBoxRedirect(Sink sink) : previous_(std::exchange(ActiveSink(), std::move(sink))) {}

MessageBoxRedirect::~MessageBoxRedirect() { ActiveSink() = std::move(previous_); }

}  // namespace forms
