// Message boxes through the system's real MessageBoxW: what the box shows,
// that every program window is disabled while it is up, and that the
// keyboard goes back to the window the user was working in once it closes.
#include <array>
#include <vector>

#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

TEST_F(Form1Test, TheRealBoxShowsTheGivenTitlePromptAndButtons) {
    for (const auto& [box, value] : {std::pair{L"Text1", L"1"}, {L"Text2", L"1"}, {L"Text3", L"2"},
                                     {L"Text4", L"2"}, {L"Text5", L"2"}, {L"Text6", L"4"}})
        form().SetText(box, value);
    MessageBoxAnswerer boxes;
    Click(L"Command1");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].caption, L"提示");
    EXPECT_EQ(boxes.seen()[0].prompt, L"有无数个解");
    EXPECT_TRUE(boxes.seen()[0].hasYes);
    EXPECT_TRUE(boxes.seen()[0].hasNo);
    EXPECT_FALSE(boxes.seen()[0].hasOk);
    EXPECT_TRUE(boxes.seen()[0].programDisabled);
    EXPECT_TRUE(::IsWindowEnabled(form().Window()));
    EXPECT_EQ(text(L"Label10"), L"");
}

// How the box of a row is asked for: Space on the focused button, or the
// usage item of the window's help menu chosen while the focus is in a box.
enum class Trigger { SpaceOnButton, UsageItem };

struct BoxCase {
    const wchar_t* prompt;
    forms::Form& (*open)();
    std::vector<std::pair<const wchar_t*, const wchar_t*>> boxes;  // coefficient box, text
    const wchar_t* focusBefore;
    Trigger trigger;
    const wchar_t* focusAfter;
};

void ChooseUsageItem(HWND window) {
    const UINT id = ::GetMenuItemID(::GetSubMenu(::GetMenu(window), 1), 0);
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

TEST(MessageBoxFocus, AfterEveryBoxTheWindowIsActiveAgainAndTheNextKeyLandsWhereTheFocusWas) {
    const std::vector<BoxCase> cases{
        {L"有无数个解", OpenLinear,
         {{L"Text1", L"1"}, {L"Text2", L"1"}, {L"Text3", L"2"}, {L"Text4", L"2"}, {L"Text5", L"2"}, {L"Text6", L"4"}},
         L"Command1", Trigger::SpaceOnButton, L"Command1"},
        {L"方程组无解", OpenLinear,
         {{L"Text1", L"1"}, {L"Text2", L"1"}, {L"Text3", L"1"}, {L"Text4", L"2"}, {L"Text5", L"2"}, {L"Text6", L"3"}},
         L"Command1", Trigger::SpaceOnButton, L"Command1"},
        {L"计算结果超出范围。", OpenLinear,
         {{L"Text1", L"1E+20"}, {L"Text2", L"1"}, {L"Text3", L"1"}, {L"Text4", L"1"}, {L"Text5", L"1E+20"},
          {L"Text6", L"1"}},
         L"Command1", Trigger::SpaceOnButton, L"Command1"},
        {L"请输入有效的数字。", OpenLinear,
         {{L"Text1", L"1"}, {L"Text2", L"1"}, {L"Text3", L"abc"}, {L"Text4", L"1"}, {L"Text5", L"1"}, {L"Text6", L"1"}},
         L"Command1", Trigger::SpaceOnButton, L"Text3"},
        {L"二次项系数不能为零！", OpenQuadratic, {{L"T1", L"0"}, {L"T2", L"1"}, {L"T3", L"1"}}, L"C1",
         Trigger::SpaceOnButton, L"C1"},
        {L"方程无解", OpenQuadratic, {{L"T1", L"1"}, {L"T2", L"0"}, {L"T3", L"1"}}, L"C1", Trigger::SpaceOnButton,
         L"C1"},
        {L" X,Y前的输入框填系数,如:X-Y=4,则3个输入框分别填1、-1、4。按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。",
         OpenLinear, {{L"Text2", L"12"}}, L"Text2", Trigger::UsageItem, L"Text2"},
        {L"输入一元二次方程的一般形式：a(x^2)+bx+c=0中的a、b、c 按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。",
         OpenQuadratic, {{L"T2", L"12"}}, L"T2", Trigger::UsageItem, L"T2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.prompt)));
        forms::Form& form = c.open();
        for (const auto& [box, value] : c.boxes) form.SetText(box, value);
        // The About window stays open beside it, and is disabled too while a box is up.
        auto& about = forms::DefaultInstance<Form3>::Get();
        about.Show();
        ::SetForegroundWindow(form.Window());
        ASSERT_TRUE(PumpUntil([&] { return ::GetActiveWindow() == form.Window(); }));
        ::SetFocus(form.Control(c.focusBefore));
        ::SendMessageW(form.Control(c.focusBefore), EM_SETSEL, 2, 2);  // the caret after what is typed (buttons ignore it)
        PumpUntilIdle();

        MessageBoxAnswerer boxes;
        if (c.trigger == Trigger::SpaceOnButton)
            PressKey(VK_SPACE);
        else
            ChooseUsageItem(form.Window());
        ASSERT_TRUE(PumpUntil([&] { return boxes.seen().size() == 1 && ::GetActiveWindow() == form.Window(); }));
        EXPECT_EQ(boxes.seen()[0].prompt, c.prompt);
        EXPECT_TRUE(boxes.seen()[0].programDisabled);
        EXPECT_EQ(::GetForegroundWindow(), form.Window());
        EXPECT_EQ(::GetFocus(), form.Control(c.focusAfter));
        EXPECT_TRUE(::IsWindowEnabled(form.Window()));
        EXPECT_TRUE(::IsWindowEnabled(about.Window()));

        // The next key goes to the control that has the focus: typed into a
        // box (replacing the selection of an offending box), or Enter on the
        // button, which presses it again.
        if (ClassName(form.Control(c.focusAfter)) == L"Button") {
            PressKey(VK_RETURN);
            ASSERT_TRUE(PumpUntil([&] { return boxes.seen().size() == 2; }));
            EXPECT_EQ(boxes.seen()[1].prompt, c.prompt);
        } else {
            const std::wstring before = c.focusAfter == c.focusBefore ? form.Text(c.focusAfter) : L"";
            TypeText(L"9");
            EXPECT_EQ(form.Text(c.focusAfter), before + L"9");
        }
    }
    UnloadEverything();
}

}  // namespace
}  // namespace gui_test
