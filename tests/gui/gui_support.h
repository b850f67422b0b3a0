#pragma once
// Driving the real windows through real messages: input goes in through
// SendInput, and waiting means pumping messages until a condition holds or a
// deadline passes, never a bare sleep.
#include <windows.h>

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/message_box.h"

namespace gui_test {

using namespace std::chrono_literals;

// Pumps the thread's messages as the program's loop does until `done` holds;
// false when the deadline passed first.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = 5s);
// Pumps until the queue stays empty (all input sent so far has been handled).
void PumpUntilIdle();
// Throws away whatever is queued, a stale WM_QUIT included.
void DrainQueue();

// Keyboard input into the active window, as a user types it.
void PressKey(WORD virtualKey, bool ctrl = false, bool shift = false);
void TypeText(const std::wstring& text);
// A left click at the centre of a window (a button, or the About window);
// without waiting, the click is left queued for the caller's own loop.
void ClickCentre(HWND window, bool waitUntilHandled = true);
void ClickAt(POINT screenPoint, bool waitUntilHandled = true);

std::wstring WindowText(HWND window);
// The font a control draws with.
LOGFONTW FontOf(HWND control);
// The thread's top-level windows of one window class.
int CountWindowsOfClass(const wchar_t* className);
std::wstring ClassName(HWND window);
// The window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND window);
RECT ClientRect(HWND window);

// A control as its window description places it, in pixels at 96 DPI
// (twips divided by 15) in the window's client area.
struct ExpectedControl {
    const wchar_t* name;
    const wchar_t* className;
    const wchar_t* text;
    RECT pixels;
};

// Checks that each control is a standard child window of `window`'s form
// with its class, text and place.
void ExpectControlsAt(HWND window, std::span<const ExpectedControl> expected,
                      const std::function<HWND(const wchar_t*)>& control);

// Records every message box asked for and answers it with `answer`.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answer = IDOK);
    const std::vector<forms::MessageBoxRequest>& requests() const { return requests_; }

private:
    std::vector<forms::MessageBoxRequest> requests_;
    forms::MessageBoxRedirect redirect_;
};

}  // namespace gui_test
