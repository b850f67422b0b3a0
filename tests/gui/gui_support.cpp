/*
 * Drives the program's windows with real input and reads their state back for the GUI tests. Input
 * helpers build INPUT records, pass each batch to SendInput in one call, then pump messages
 * through forms::RouteMessage until the queue stays quiet, so a key's or click's effects are in
 * place on return. Readers report captions, classes, fonts, selections and rectangles. Canvas,
 * SystemColours and WindowsHook undo in their destructors what their constructors set.
 * MessageBoxAnswerer spots a dialog box through a thread hook, records it and presses a key from a
 * timer; its state sits behind one file-level pointer, so one answerer works at a time.
 */
#include "tests/gui/gui_support.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/forms/event_loop.h"

namespace forms {
// Lets gtest print a request as {prompt, style, title} in failure messages; it sits in namespace
// forms so argument-dependent lookup finds it.
void PrintTo(const MessageBoxRequest& request, std::ostream* out) {
    *out << "{" << testing::PrintToString(request.prompt) << ", style " << request.style << ", "
         << testing::PrintToString(request.title) << "}";
}
}  // namespace forms

namespace gui_test {
namespace {

// Removes and routes every message already queued for this thread and reports whether there was
// any; WM_QUIT is taken off the queue but never routed.
bool PumpAvailable() {
    MSG message;
    bool any = false;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (message.message != WM_QUIT) forms::RouteMessage(message);
    }
    return any;
}

// With waitUntilHandled the caller sees the effects of the whole batch by the time this returns.
void Send(std::vector<INPUT> inputs, bool waitUntilHandled = true) {
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (waitUntilHandled) PumpUntilIdle();
}

INPUT Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

}  // namespace

// done is checked before each round, so a condition that is already true returns at once; a round
// with nothing queued sleeps up to 10 ms or until input arrives. False means the deadline came
// first.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        if (!PumpAvailable()) ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void PumpUntilIdle() {
    // Idle means: nothing was waiting on two looks in a row, the second after
    // giving the system a moment to deliver what it still had in hand.
    const auto end = std::chrono::steady_clock::now() + 5s;
    int quietLooks = 0;
    // Any message resets the count of quiet looks; the 5 s cap ends the loop even if messages
    // never stop.
    while (quietLooks < 2 && std::chrono::steady_clock::now() < end) {
        if (PumpAvailable()) {
            quietLooks = 0;
        } else {
            ++quietLooks;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
    }
}

// Dispatches directly rather than through forms::RouteMessage, and returns as soon as the queue is
// empty instead of waiting for late messages.
void DrainQueue() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) ::DispatchMessageW(&message);
    }
}

// Modifiers go down before the key and come up after it in reverse order, so the key is seen with
// Ctrl or Shift held.
void PressKey(WORD virtualKey, bool ctrl, bool shift) {
    std::vector<INPUT> inputs;
    if (ctrl) inputs.push_back(Key(VK_CONTROL, false));
    if (shift) inputs.push_back(Key(VK_SHIFT, false));
    inputs.push_back(Key(virtualKey, false));
    inputs.push_back(Key(virtualKey, true));
    if (shift) inputs.push_back(Key(VK_SHIFT, true));
    if (ctrl) inputs.push_back(Key(VK_CONTROL, true));
    Send(std::move(inputs));
}

// Each character goes as a Unicode key-down and key-up pair with the character in wScan and no
// virtual key, so the text arrives whatever the keyboard layout, Chinese characters included.
void TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (const wchar_t ch : text) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = ch;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    Send(std::move(inputs));
}

void ClickAt(POINT screenPoint, bool waitUntilHandled) { DragFromTo(screenPoint, screenPoint, waitUntilHandled); }

void DragFromTo(POINT from, POINT to, bool waitUntilHandled) {
    const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
    auto mouse = [&](POINT at, DWORD button) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        // Absolute mouse coordinates span 0 to 65535; with a width of 1024, x 0 gives 512/1023 = 0
        // and x 1023 gives (1023·65535+512)/1023 = 65535, so both edges map exactly.
        input.mi.dx = static_cast<LONG>((at.x * 65535 + width / 2) / (width - 1));
        input.mi.dy = static_cast<LONG>((at.y * 65535 + height / 2) / (height - 1));
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
        return input;
    };
    if (from.x == to.x && from.y == to.y) {
        Send({mouse(from, 0), mouse(from, MOUSEEVENTF_LEFTDOWN), mouse(to, MOUSEEVENTF_LEFTUP)}, waitUntilHandled);
        return;
    }
    // A drag waits after the press and after the move so the window has handled each before the
    // release arrives.
    Send({mouse(from, 0), mouse(from, MOUSEEVENTF_LEFTDOWN)});
    Send({mouse(to, 0)});
    Send({mouse(to, MOUSEEVENTF_LEFTUP)}, waitUntilHandled);
}

void ClickCentre(HWND window, bool waitUntilHandled) {
    RECT r;
    ::GetWindowRect(window, &r);
    ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, waitUntilHandled);
}

std::wstring WindowText(HWND window) {
    // One extra slot holds the terminating null; the string is then cut to the count actually
    // copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::pair<DWORD, DWORD> Selection(HWND box) {
    DWORD start = 0, end = 0;
    ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font;
}

// Visits each top-level window of this thread and counts exact class-name matches; child windows
// are not visited.
int CountWindowsOfClass(const wchar_t* className) {
    struct Search {
        const wchar_t* className;
        int count;
    } search{className, 0};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            auto* s = reinterpret_cast<Search*>(found);
            if (ClassName(window) == s->className) ++s->count;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.count;
}

std::wstring ClassName(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

// Maps both corners of the screen rectangle, read as two POINTs, into the parent's client
// coordinates.
RECT RectInParent(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT ClientRect(HWND window) {
    RECT r;
    ::GetClientRect(window, &r);
    return r;
}

void ExpectControlsAt(HWND window, std::span<const ExpectedControl> expected,
                      const std::function<HWND(const wchar_t*)>& control) {
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(e.name)));
        const HWND c = control(e.name);
        // An ASSERT returns from this function, so a missing control also ends the checks for
        // every later row.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(::GetParent(c), window);
        EXPECT_EQ(ClassName(c), e.className);
        EXPECT_EQ(WindowText(c), e.text);
        const RECT r = RectInParent(c);
        EXPECT_EQ(r.left, e.pixels.left);
        EXPECT_EQ(r.top, e.pixels.top);
        EXPECT_EQ(r.right, e.pixels.right);
        EXPECT_EQ(r.bottom, e.pixels.bottom);
    }
}

// Builds a memory DC with a 32-bit DIB section selected into it; the negative height makes rows
// run top to bottom, and bits_ points at the pixels.
Canvas::Canvas(int width, int height) : dc_(::CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    // The DC's own bitmap is kept so it can be selected back before the DIB is deleted.
    previous_ = ::SelectObject(dc_, bitmap_);
    size_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

Canvas::~Canvas() {
    ::SelectObject(dc_, previous_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
}

std::vector<std::uint32_t> Canvas::pixels() const {
    ::GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits_);
    return {first, first + size_};
}

// Saves each element's current colour, then sets all of them in one call; these colours are
// system-wide, so the destructor puts the saved ones back.
SystemColours::SystemColours(std::initializer_list<std::pair<int, COLORREF>> changes) {
    std::vector<COLORREF> colours;
    for (const auto& [element, colour] : changes) {
        elements_.push_back(element);
        earlier_.push_back(::GetSysColor(element));
        colours.push_back(colour);
    }
    ::SetSysColors(static_cast<int>(elements_.size()), elements_.data(), colours.data());
}

SystemColours::~SystemColours() {
    ::SetSysColors(static_cast<int>(elements_.size()), elements_.data(), earlier_.data());
}

// Hooks only the calling thread; the destructor unhooks only if installing succeeded.
WindowsHook::WindowsHook(int kind, HOOKPROC procedure)
    : hook_(::SetWindowsHookExW(kind, procedure, nullptr, ::GetCurrentThreadId())) {}

WindowsHook::~WindowsHook() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
}

namespace {

// The hook procedure cannot carry state of its own.
MessageBoxAnswerer* activeAnswerer = nullptr;

// The box's prompt is its static control with text (the icon is one without).
std::wstring PromptOf(HWND box) {
    std::wstring prompt;
    ::EnumChildWindows(
        box,
        [](HWND child, LPARAM found) -> BOOL {
            // Skips non-static children and static ones without text; returning FALSE stops the
            // enumeration at the first match.
            if (ClassName(child) != L"Static" || WindowText(child).empty()) return TRUE;
            *reinterpret_cast<std::wstring*>(found) = WindowText(child);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&prompt));
    return prompt;
}

bool HasButton(HWND box, int id) {
    const HWND button = ::GetDlgItem(box, id);
    return button && (::GetWindowLongPtrW(button, GWL_STYLE) & WS_VISIBLE);
}

// True when every visible top-level window of this thread except the box is disabled, as while a
// modal box is open.
bool OtherWindowsDisabled(HWND box) {
    struct Search {
        HWND box;
        bool allDisabled;
    } search{box, true};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            auto* s = reinterpret_cast<Search*>(found);
            if (window != s->box && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) s->allDisabled = false;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.allDisabled;
}

}  // namespace

// Installs a CBT hook for this thread and makes this object the one the hook reports to; key_ is
// the key pressed to answer each box.
MessageBoxAnswerer::MessageBoxAnswerer(WORD key) : key_(key), hook_(WH_CBT, &MessageBoxAnswerer::WatchForBox) {
    activeAnswerer = this;
}

MessageBoxAnswerer::~MessageBoxAnswerer() { activeAnswerer = nullptr; }

LRESULT CALLBACK MessageBoxAnswerer::WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    // Acts only when a window of the standard dialog class is about to be activated and no earlier
    // box is still waiting; the box is only noted here and a 10 ms thread timer does the reading.
    if (code == HCBT_ACTIVATE && activeAnswerer && !activeAnswerer->openBox_ && ClassName(window) == L"#32770") {
        activeAnswerer->openBox_ = window;
        ::SetTimer(nullptr, 0, 10, &MessageBoxAnswerer::ReadAndAnswer);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs from the box's own modal loop, once the box has set up its text and buttons.
void CALLBACK MessageBoxAnswerer::ReadAndAnswer(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    // The timer is killed first so the callback runs once; an answerer destroyed in the meantime
    // ends it here.
    if (!activeAnswerer) return;
    // Clearing openBox_ lets the hook catch the next box.
    const HWND box = std::exchange(activeAnswerer->openBox_, nullptr);
    // A box that is gone already was never up for the user to answer.
    if (!::IsWindow(box) || !::IsWindowVisible(box)) return;
    SeenBox seen;
    seen.caption = WindowText(box);
    seen.prompt = PromptOf(box);
    seen.hasYes = HasButton(box, IDYES);
    seen.hasNo = HasButton(box, IDNO);
    seen.hasOk = HasButton(box, IDOK);
    seen.hasCancel = HasButton(box, IDCANCEL);
    seen.programDisabled = OtherWindowsDisabled(box);
    activeAnswerer->seen_.push_back(seen);
    // A key-down then key-up of key_ reaches the box, which now has the focus, and answers it.
    std::vector<INPUT> keys(2);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = activeAnswerer->key_;
        keys[i].ki.dwFlags = i == 0 ? 0 : KEYEVENTF_KEYUP;
    }
    ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

MessageBoxRecorder::MessageBoxRecorder(int answer)
    : redirect_([this, answer](const forms::MessageBoxRequest& request) {
          requests_.push_back(request);
          return answer;
      }) {}

}  // namespace gui_test
