#pragma once
// Driving the real windows through real messages: input goes in through
// SendInput, and waiting means pumping messages until a condition holds or a
// deadline passes, never a bare sleep.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/forms/message_box.h"

namespace forms {
// For gtest: a failing comparison of recorded boxes shows each one.
void PrintTo(const MessageBoxRequest& request, std::ostream* out);
}  // namespace forms

namespace gui_test {

using Requests = std::vector<forms::MessageBoxRequest>;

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
// A left press at `from`, a move and the release at `to` (screen points).
void DragFromTo(POINT from, POINT to, bool waitUntilHandled = true);

std::wstring WindowText(HWND window);
// A text box's selection: its first and its one-past-last character.
std::pair<DWORD, DWORD> Selection(HWND box);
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

// A 32-bit top-down bitmap selected into a memory DC, both released on every
// way out of a test.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return dc_; }
    std::vector<std::uint32_t> pixels() const;

private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
    std::size_t size_ = 0;
};

// Sets system colours for its life and puts the earlier ones back on every
// way out of a test.
class SystemColours {
public:
    SystemColours(std::initializer_list<std::pair<int, COLORREF>> changes);
    ~SystemColours();
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    std::vector<int> elements_;
    std::vector<COLORREF> earlier_;
};

// A hook of the thread, removed on every way out of a test.
class WindowsHook {
public:
    WindowsHook(int kind, HOOKPROC procedure);
    ~WindowsHook();
    WindowsHook(const WindowsHook&) = delete;
    WindowsHook& operator=(const WindowsHook&) = delete;
    bool installed() const { return hook_ != nullptr; }

private:
    HHOOK hook_;
};

// What one real message box showed while it was up.
struct SeenBox {
    std::wstring caption, prompt;
    bool hasYes = false, hasNo = false, hasOk = false, hasCancel = false;
    // Every other top-level window of the program was disabled.
    bool programDisabled = false;
};

// While alive, each real system message box that the thread opens is read
// once it is up and then answered by a real key press (SendInput), which goes
// through the box's own loop as a user's key does. One at a time.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(WORD key = VK_RETURN);
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;
    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    static LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK ReadAndAnswer(HWND, UINT, UINT_PTR timer, DWORD);

    WORD key_;
    HWND openBox_ = nullptr;
    std::vector<SeenBox> seen_;
    WindowsHook hook_;
};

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
