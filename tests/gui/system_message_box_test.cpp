// One message box through the system's real MessageBoxW: a CBT hook reads
// the box as it opens (caption, prompt, buttons) and answers it.
#include <utility>
#include <vector>

#include "window_fixture.h"

namespace gui_test {
namespace {

struct SeenBox {
    std::wstring caption, prompt;
    bool hasYes = false, hasNo = false, hasOk = false;
    bool programDisabled = false;
};

// The hook procedure cannot carry state of its own.
std::vector<SeenBox>* seenBoxes = nullptr;
HWND programWindow = nullptr;

// The box's prompt is its static control with text (the icon is one without).
std::wstring PromptOf(HWND box) {
    std::wstring prompt;
    ::EnumChildWindows(
        box,
        [](HWND child, LPARAM found) -> BOOL {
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

HWND openBox = nullptr;

// Runs from the box's own modal loop, once the box has set up its text and buttons.
void CALLBACK ReadAndAnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    const HWND box = std::exchange(openBox, nullptr);
    SeenBox seen;
    seen.caption = WindowText(box);
    seen.prompt = PromptOf(box);
    seen.hasYes = HasButton(box, IDYES);
    seen.hasNo = HasButton(box, IDNO);
    seen.hasOk = HasButton(box, IDOK);
    seen.programDisabled = !::IsWindowEnabled(programWindow);
    seenBoxes->push_back(seen);
    ::PostMessageW(box, WM_COMMAND, IDNO, 0);
}

LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && !openBox && ClassName(reinterpret_cast<HWND>(wParam)) == L"#32770") {
        openBox = reinterpret_cast<HWND>(wParam);
        ::SetTimer(nullptr, 0, 1, ReadAndAnswerBox);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Form1Test, TheRealBoxIsTaskModalWithTheGivenTitlePromptAndButtons) {
    TypeInto(L"Text1", L"1");
    TypeInto(L"Text2", L"1");
    TypeInto(L"Text3", L"2");
    TypeInto(L"Text4", L"2");
    TypeInto(L"Text5", L"2");
    TypeInto(L"Text6", L"4");
    std::vector<SeenBox> seen;
    seenBoxes = &seen;
    programWindow = form().Window();
    const HHOOK hook = ::SetWindowsHookExW(WH_CBT, WatchForBox, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    Click(L"Command1");
    ::UnhookWindowsHookEx(hook);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, L"提示");
    EXPECT_EQ(seen[0].prompt, L"有无数个解");
    EXPECT_TRUE(seen[0].hasYes);
    EXPECT_TRUE(seen[0].hasNo);
    EXPECT_FALSE(seen[0].hasOk);
    EXPECT_TRUE(seen[0].programDisabled);
    EXPECT_TRUE(::IsWindowEnabled(form().Window()));
    EXPECT_EQ(text(L"Label10"), L"");
}

}  // namespace
}  // namespace gui_test
