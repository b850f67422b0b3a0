// Start-up when the start-up window cannot be created: the report stays up
// until the user answers it, and then the program ends with status 1.
#include "app/start.h"
#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

// Refuses every control of the linear-system window, as a system out of
// resources would; other windows (the message box) are created as usual.
LRESULT CALLBACK RefuseLinearWindowControls(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const HWND parent = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent;
        if (parent && ClassName(parent) == L"Form1") return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(StartUp, AStartUpWindowThatCannotBeCreatedIsReportedUntilAnsweredThenEndsWithStatusOne) {
    UnloadEverything();
    MessageBoxAnswerer boxes;
    int status = -1;
    {
        const WindowsHook refuse(WH_CBT, RefuseLinearWindowControls);
        ASSERT_TRUE(refuse.installed());
        status = forms::Run({.showStartupWindow = [] { forms::DefaultInstance<Form1>::Get().Show(); }});
    }
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].prompt, L"系统资源不足。");
    EXPECT_EQ(boxes.seen()[0].caption, L"Velmora");
    EXPECT_FALSE(forms::DefaultInstance<Form1>::Get().IsLoaded());
    EXPECT_EQ(CountWindowsOfClass(L"Form1"), 0);
    MSG quit;
    EXPECT_FALSE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace gui_test
