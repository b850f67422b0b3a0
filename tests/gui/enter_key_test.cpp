// Enter on a focused push button presses it, as Space does, however the
// button got the focus; in a coefficient box Enter presses nothing. Real keys
// and clicks through the program's own loop.
#include <vector>

#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

// FirstFocus expects the button to hold the focus as soon as its form opens; Tab and ShiftTab
// start from the control named in from.
enum class FocusBy { FirstFocus, Click, Tab, ShiftTab };

struct EnterCase {
    forms::Form& (*open)();
    const wchar_t* button;
    FocusBy how;
    const wchar_t* from;  // where Tab or Shift+Tab starts
    // The box texts before Enter; then the control whose text shows that the
    // button was pressed, and that text.
    std::vector<std::pair<const wchar_t*, const wchar_t*>> boxes;
    const wchar_t* shows;
    const wchar_t* expected;
};

const std::vector<std::pair<const wchar_t*, const wchar_t*>> kLinearSystem{
    {L"Text1", L"3"}, {L"Text2", L"1"}, {L"Text3", L"2"}, {L"Text4", L"1"}, {L"Text5", L"2"}, {L"Text6", L"2"}};
const std::vector<std::pair<const wchar_t*, const wchar_t*>> kQuadratic{{L"T1", L"2"}, {L"T2", L"3"}, {L"T3", L"1"}};

TEST(EnterKey, EnterPressesTheFocusedButtonHoweverItGotTheFocus) {
    // Each button is tried with several ways to get the focus; an empty expected text means the
    // press shows by emptying that box.
    const std::vector<EnterCase> cases{
        {OpenQuadratic, L"C1", FocusBy::FirstFocus, nullptr, kQuadratic, L"L5", L"-0.5"},
        {OpenQuadratic, L"C1", FocusBy::Click, nullptr, kQuadratic, L"L5", L"-0.5"},
        {OpenQuadratic, L"C1", FocusBy::Tab, L"Command1", kQuadratic, L"L5", L"-0.5"},
        {OpenQuadratic, L"Command1", FocusBy::Click, nullptr, {{L"T1", L"5"}}, L"T1", L""},
        {OpenQuadratic, L"Command1", FocusBy::Tab, L"T3", {{L"T1", L"5"}}, L"T1", L""},
        {OpenQuadratic, L"Command1", FocusBy::ShiftTab, L"C1", {{L"T1", L"5"}}, L"T1", L""},
        {OpenLinear, L"Command1", FocusBy::Click, nullptr, kLinearSystem, L"Label10", L"0.4"},
        {OpenLinear, L"Command1", FocusBy::Tab, L"Text6", kLinearSystem, L"Label10", L"0.4"},
        {OpenLinear, L"Command1", FocusBy::ShiftTab, L"Text1", kLinearSystem, L"Label10", L"0.4"},
        {OpenLinear, L"Command2", FocusBy::Click, nullptr, {{L"Text2", L"5"}}, L"Text2", L""},
        {OpenLinear, L"Command2", FocusBy::Tab, L"Text1", {{L"Text2", L"5"}}, L"Text2", L""},
        {OpenLinear, L"Command2", FocusBy::ShiftTab, L"Text2", {{L"Text2", L"5"}}, L"Text2", L""},
    };
    for (const auto& c : cases) {
        forms::Form& form = c.open();
        // The trace names the form, the button and the focus way, since one test runs every case.
        SCOPED_TRACE(testing::PrintToString(WindowText(form.Window()) + L" " + c.button + L" " +
                                            std::to_wstring(static_cast<int>(c.how))));
        const HWND button = form.Control(c.button);
        for (const auto& [box, value] : c.boxes) form.SetText(box, value);
        {
            // Getting the focus, even by a click that presses the button, must bring up no message
            // box.
            MessageBoxRecorder unexpected;
            switch (c.how) {
                case FocusBy::FirstFocus: break;
                case FocusBy::Click: ClickCentre(button); break;
                case FocusBy::Tab:
                case FocusBy::ShiftTab:
                    ::SetFocus(form.Control(c.from));
                    PressKey(VK_TAB, false, c.how == FocusBy::ShiftTab);
                    break;
            }
            EXPECT_TRUE(unexpected.requests().empty());
        }
        // Every focus way, FirstFocus included, must leave the focus on the button itself.
        ASSERT_EQ(::GetFocus(), button);
        // Whatever the click did is undone, so only Enter can make the
        // expected text appear.
        for (const auto& [box, value] : c.boxes) form.SetText(box, value);
        // For a box that Enter empties, the text refilled above is "5", so nothing changes; for L5
        // or Label10 a result left by the click becomes "-".
        if (form.Text(c.shows) == c.expected) form.SetText(c.shows, L"-");
        MessageBoxRecorder boxes;
        PressKey(VK_RETURN);
        EXPECT_EQ(form.Text(c.shows), c.expected);
        // Enter must press the button without any message box and keep the focus on it.
        EXPECT_TRUE(boxes.requests().empty());
        EXPECT_EQ(::GetFocus(), button);
    }
    // Closes every form the cases opened.
    UnloadEverything();
}

// After Tab puts the focus on Command1, a click moves it to Text3. Enter and Escape there must
// press nothing, so Label10, where Command1's result shows, stays empty and Text3 keeps its value.
TEST_F(Form1Test, EnterInABoxPressesNothingAfterAButtonHadTheFocus) {
    for (const auto& [box, value] : kLinearSystem) form().SetText(box, value);
    ::SetFocus(control(L"Text6"));
    PressKey(VK_TAB);
    ASSERT_EQ(::GetFocus(), control(L"Command1"));
    ClickCentre(control(L"Text3"));
    ASSERT_EQ(::GetFocus(), control(L"Text3"));
    MessageBoxRecorder boxes;
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(text(L"Label10"), L"");
    EXPECT_EQ(text(L"Text3"), L"2");
}

}  // namespace
}  // namespace gui_test
