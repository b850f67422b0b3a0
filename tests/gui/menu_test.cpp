// Both solver windows' menu bars: their entries, the shortcut keys, the
// window switch, the usage boxes and the About window, through real key and
// menu messages.
#include <array>
#include <ostream>

#include "app/forms/event_loop.h"
#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

// One menu entry as read back from the window: its whole caption, shortcut text after the tab
// included, and whether it carries a check mark. The defaulted equality lets whole bars be
// compared with EXPECT_EQ, and PrintTo lets gtest show each entry when a comparison fails.
struct MenuItem {
    std::wstring caption;
    bool checked;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
    friend void PrintTo(const MenuItem& item, std::ostream* out) {
        *out << testing::PrintToString(item.caption) << (item.checked ? " (checked)" : "");
    }
};

// The menu bar as the user sees it: each top menu's caption and its items.
using Bar = std::vector<std::pair<std::wstring, std::vector<MenuItem>>>;

// Walks the bar by position, each top menu and then each item in its drop-down list, so the
// expected bars below must list entries in the order the window shows them.
Bar MenuBarOf(HWND window) {
    Bar bar;
    const HMENU menu = ::GetMenu(window);
    auto caption = [](HMENU m, int position) {
        // Captions longer than 127 characters come back cut off at this buffer's end.
        wchar_t text[128] = {};
        ::GetMenuStringW(m, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
        return std::wstring(text);
    };
    for (int top = 0; top < ::GetMenuItemCount(menu); ++top) {
        const HMENU list = ::GetSubMenu(menu, top);
        std::vector<MenuItem> items;
        for (int i = 0; i < ::GetMenuItemCount(list); ++i)
            items.push_back({caption(list, i), (::GetMenuState(list, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0});
        bar.emplace_back(caption(menu, top), items);
    }
    return bar;
}

// Chooses an item as the menu does: WM_COMMAND with the item's id.
void Choose(HWND window, int topMenu, int item) {
    // The id is looked up by position (top menu, then item), so callers name entries by place, not
    // by id. PumpUntilIdle lets the command be handled before Choose returns.
    const UINT id = ::GetMenuItemID(::GetSubMenu(::GetMenu(window), topMenu), item);
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    PumpUntilIdle();
}

Form1& Linear() { return forms::DefaultInstance<Form1>::Get(); }
Form2& Quadratic() { return forms::DefaultInstance<Form2>::Get(); }
Form3& About() { return forms::DefaultInstance<Form3>::Get(); }

// The hook procedure cannot carry state: the linear window being watched,
// and whether the quadratic window was visible when it was destroyed.
HWND watchedLinearWindow = nullptr;
bool quadraticVisibleAtDestroy = false;

// On HCBT_DESTROYWND for the watched linear window, records whether the quadratic window was
// loaded and visible at that instant. Every call, whatever its code, is passed on to the next
// hook.
LRESULT CALLBACK WatchDestroy(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(wParam) == watchedLinearWindow)
        quadraticVisibleAtDestroy = Quadratic().IsLoaded() && ::IsWindowVisible(Quadratic().Window());
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

using MenuTest = Form1Test;

TEST_F(MenuTest, TheSwitchShowsTheOtherWindowBeforeClosingThisOne) {
    watchedLinearWindow = Linear().Window();
    // Reset here so a value left by an earlier test cannot make this one pass.
    quadraticVisibleAtDestroy = false;
    {
        // The hook lives only in this block, so it is removed before the checks run.
        const WindowsHook watch(WH_CBT, WatchDestroy);
        // Item 1 of the linear window's first menu is the quadratic solver entry.
        Choose(Linear().Window(), 0, 1);
    }
    EXPECT_TRUE(quadraticVisibleAtDestroy);
    EXPECT_FALSE(Linear().IsLoaded());
}

TEST_F(MenuTest, BothMenuBarsHaveOneShapeWithTheirOwnOrder) {
    // The window's own solver is listed first and checked, and each shortcut follows its caption
    // after a tab.
    const Bar linear{
        {L"功能", {{L"二元一次方程\tCtrl+A", true}, {L"一元二次方程\tCtrl+B", false}}},
        {L"帮助", {{L"用法说明...", false}, {L"关于...", false}}},
    };
    EXPECT_EQ(MenuBarOf(Linear().Window()), linear);
    Choose(Linear().Window(), 0, 1);
    ASSERT_TRUE(Quadratic().IsLoaded());
    const Bar quadratic{
        {L"功能", {{L"一元二次方程\tCtrl+A", false}, {L"二元一次方程\tCtrl+B", true}}},
        {L"帮助", {{L"用法说明...", false}, {L"关于...", false}}},
    };
    EXPECT_EQ(MenuBarOf(Quadratic().Window()), quadratic);
}

// Leaving and coming back reloads each window: text typed before a switch is gone in both windows
// afterwards.
TEST_F(MenuTest, CtrlBInABoxSwitchesAndTheTypedTextIsGoneAfterSwitchingBack) {
    TypeText(L"12");
    ASSERT_EQ(text(L"Text2"), L"12");
    PressKey('B', true);
    ASSERT_TRUE(PumpUntil([] { return Quadratic().IsLoaded() && !Linear().IsLoaded(); }));
    // After the switch the focus starts on C1, so T1 is focused by hand before typing.
    EXPECT_TRUE(PumpUntil([] { return ::GetFocus() == Quadratic().Control(L"C1"); }));
    ::SetFocus(Quadratic().Control(L"T1"));
    TypeText(L"5");
    PressKey('A', true);
    ASSERT_TRUE(PumpUntil([] { return Linear().IsLoaded() && !Quadratic().IsLoaded(); }));
    EXPECT_EQ(Linear().Text(L"Text2"), L"");
    EXPECT_TRUE(PumpUntil([] { return ::GetFocus() == Linear().Control(L"Text2"); }));
    Choose(Linear().Window(), 0, 1);
    ASSERT_TRUE(Quadratic().IsLoaded());
    EXPECT_EQ(Quadratic().Text(L"T1"), L"");
}

TEST_F(MenuTest, CtrlAInTheLinearWindowChangesNothing) {
    TypeText(L"12");
    form().SetText(L"Label10", L"3");
    const HWND window = form().Window();
    ::SendMessageW(control(L"Text2"), EM_SETSEL, 2, 2);
    PressKey('A', true);
    EXPECT_EQ(form().Window(), window);
    EXPECT_EQ(text(L"Text2"), L"12");
    EXPECT_EQ(text(L"Label10"), L"3");
    EXPECT_EQ(Selection(control(L"Text2")), std::pair(DWORD{2}, DWORD{2}));  // only the shortcut, not select-all
    // Exists is checked first, so Quadratic() is only called for an instance that already exists.
    EXPECT_FALSE(forms::DefaultInstance<Form2>::Exists() && Quadratic().IsLoaded());
}

TEST_F(MenuTest, QuadraticWindowsSecondSolverItemAlsoLeadsBack) {
    Choose(Linear().Window(), 0, 1);
    ASSERT_TRUE(Quadratic().IsLoaded());
    PressKey('B', true);
    EXPECT_TRUE(PumpUntil([] { return Linear().IsLoaded() && !Quadratic().IsLoaded(); }));
}

TEST_F(MenuTest, UsageBoxesShowTheirTextWithOkAndCancelUnderTheTitleHelp) {
    const std::wstring linearUsage =
        L" X,Y前的输入框填系数,如:X-Y=4,则3个输入框分别填1、-1、4。按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。";
    const std::wstring quadraticUsage =
        L"输入一元二次方程的一般形式：a(x^2)+bx+c=0中的a、b、c 按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。";
    TypeText(L"7");
    {
        // Cancel is the answer here, so the next check shows that closing the usage box that way
        // leaves the typed text as it was.
        MessageBoxRecorder boxes(IDCANCEL);
        Choose(Linear().Window(), 1, 0);
        EXPECT_EQ(boxes.requests(), (Requests{{linearUsage, 1u, L"帮助"}}));
    }
    EXPECT_EQ(text(L"Text2"), L"7");
    Choose(Linear().Window(), 0, 1);
    // This recorder stays alive to the end of the test, so the quadratic window's box is recorded
    // too.
    MessageBoxRecorder boxes(IDOK);
    Choose(Quadratic().Window(), 1, 0);
    EXPECT_EQ(boxes.requests(), (Requests{{quadraticUsage, 1u, L"帮助"}}));
}

TEST_F(MenuTest, AboutFromBothWindowsIsOneWindowThatStaysAcrossTheSwitch) {
    Choose(Linear().Window(), 1, 1);
    ASSERT_TRUE(About().IsLoaded());
    const HWND about = About().Window();
    ::SetForegroundWindow(Linear().Window());
    PumpUntilIdle();
    Choose(Linear().Window(), 1, 1);
    EXPECT_EQ(CountWindowsOfClass(L"Form3"), 1);
    EXPECT_EQ(::GetForegroundWindow(), about);
    Choose(Linear().Window(), 0, 1);  // to the quadratic window
    ASSERT_TRUE(Quadratic().IsLoaded());
    EXPECT_EQ(About().Window(), about);
    Choose(Quadratic().Window(), 1, 1);
    EXPECT_EQ(CountWindowsOfClass(L"Form3"), 1);
    Choose(Quadratic().Window(), 0, 0);  // and back
    EXPECT_EQ(About().Window(), about);
    // The new linear window may cover it; choosing About again brings it forward.
    Choose(Linear().Window(), 1, 1);
    // A click on the About window closes it, and the solver window stays loaded.
    ClickCentre(about);
    EXPECT_TRUE(PumpUntil([] { return !About().IsLoaded(); }));
    EXPECT_TRUE(Linear().IsLoaded());
}

TEST_F(MenuTest, ShortcutsDoNothingWhileTheAboutWindowIsActive) {
    Choose(Linear().Window(), 1, 1);
    // Keys go to the foreground window, so the test waits until the About window really is in
    // front before pressing.
    ASSERT_TRUE(PumpUntil([] { return ::GetForegroundWindow() == About().Window(); }));
    PressKey('B', true);
    PressKey('A', true);
    EXPECT_TRUE(Linear().IsLoaded());
    EXPECT_FALSE(forms::DefaultInstance<Form2>::Exists() && Quadratic().IsLoaded());
}

TEST_F(MenuTest, ClosingTheSolverWindowWithAboutOpenKeepsTheProgramUntilAboutIsClicked) {
    Choose(Linear().Window(), 1, 1);
    ASSERT_TRUE(About().IsLoaded());
    ::PostMessageW(Linear().Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(PumpUntil([] { return !Linear().IsLoaded(); }));
    // Only the About window is still loaded, and no WM_QUIT has been queued, so the program has
    // not begun to end.
    EXPECT_EQ(forms::Form::LoadedCount(), 1);
    MSG quit;
    EXPECT_FALSE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
    // The click is only queued; RunEventLoop handles it, and returns once the last window has been
    // unloaded.
    ClickCentre(About().Window(), false);
    forms::RunEventLoop();
    EXPECT_EQ(forms::Form::LoadedCount(), 0);
}

}  // namespace
}  // namespace gui_test
