#include "app/forms/message_box.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "app/project_header.h"

namespace forms {
namespace {

// The test seam: empty means the real system box.
MessageBoxRedirect::Sink& ActiveSink() {
    static MessageBoxRedirect::Sink sink;
    return sink;
}

// While alive, every enabled top-level window of the thread except `owner` is
// disabled; the box disables its owner itself. So the box is modal to the
// whole program (the About window included) and no other handler can start.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND owner) : owner_(owner) {
        ::EnumThreadWindows(::GetCurrentThreadId(), &OtherWindowsDisabled::Disable, reinterpret_cast<LPARAM>(this));
    }
    ~OtherWindowsDisabled() {
        for (const HWND window : disabled_)
            if (::IsWindow(window)) ::EnableWindow(window, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM self) {
        auto* guard = reinterpret_cast<OtherWindowsDisabled*>(self);
        if (window != guard->owner_ && ::IsWindowEnabled(window)) {
            ::EnableWindow(window, FALSE);
            guard->disabled_.push_back(window);
        }
        return TRUE;
    }

    HWND owner_;
    std::vector<HWND> disabled_;
};

}  // namespace

int MsgBox(std::wstring_view prompt, unsigned style, const wchar_t* title) {
    MessageBoxRequest request{std::wstring(prompt), style, title ? title : program::kApplicationTitle};
    if (const auto& sink = ActiveSink()) return sink(request);
    // The box belongs to the window the user was working in: when it closes,
    // the system activates that window again, and the window puts the focus
    // back where it was. With no active window (at start-up) it has no owner.
    const HWND owner = ::GetActiveWindow();
    const OtherWindowsDisabled others(owner);
    return ::MessageBoxW(owner, request.prompt.c_str(), request.title.c_str(), style);
}

MessageBoxRedirect::MessageBoxRedirect(Sink sink) : previous_(std::exchange(ActiveSink(), std::move(sink))) {}

MessageBoxRedirect::~MessageBoxRedirect() { ActiveSink() = std::move(previous_); }

}  // namespace forms
