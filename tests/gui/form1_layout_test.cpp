// The linear-system window as its window description lays it out: real child
// windows with their captions, places, fonts, stacking, focus order and colours.
#include <array>

#include "app/forms/twips.h"
#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

// Twips divided by 15; controls in the result frame are offset by its corner (16, 112).
const std::array<ExpectedControl, 27> kLayout{{
    {L"Label5", L"Static", L"{", {16, 24, 41, 89}},
    {L"Text1", L"Edit", L"", {56, 24, 97, 49}},
    {L"Label1", L"Static", L"x", {96, 32, 121, 49}},
    {L"Text2", L"Edit", L"", {120, 24, 161, 49}},
    {L"Label2", L"Static", L"y=", {168, 32, 193, 57}},
    {L"Text3", L"Edit", L"", {192, 24, 313, 49}},
    {L"Text4", L"Edit", L"", {56, 64, 97, 89}},
    {L"Label3", L"Static", L"x", {96, 72, 113, 89}},
    {L"Text5", L"Edit", L"", {120, 64, 161, 89}},
    {L"Label4", L"Static", L"y=", {168, 72, 201, 97}},
    {L"Text6", L"Edit", L"", {192, 64, 313, 89}},
    {L"Frame2", L"Button", L"答案", {16, 112, 225, 209}},
    {L"Command1", L"Button", L"确定", {232, 128, 321, 153}},
    {L"Command2", L"Button", L"清除", {232, 176, 321, 201}},
    {L"Label7", L"Static", L"{", {24, 136, 49, 201}},
    {L"Label8", L"Static", L"x=", {48, 136, 73, 153}},
    {L"Label13", L"Static", L"", {72, 128, 121, 145}},
    {L"Label14", L"Static", L"", {72, 144, 121, 161}},
    {L"Label17", L"Static", L"=", {128, 136, 137, 153}},
    {L"Label10", L"Static", L"", {144, 136, 217, 153}},
    {L"Label9", L"Static", L"y=", {48, 168, 73, 193}},
    {L"Label15", L"Static", L"", {72, 160, 121, 177}},
    {L"Label16", L"Static", L"", {72, 176, 121, 193}},
    {L"Label18", L"Static", L"=", {128, 168, 137, 185}},
    {L"Label11", L"Static", L"", {144, 168, 217, 185}},
    {L"Line1", L"Static", L"", {72, 144, 120, 145}},
    {L"Line2", L"Static", L"", {72, 176, 120, 177}},
}};

// Walks the siblings below upper in z-order; meeting lower means upper is drawn above it. Gives
// false when lower is upper itself or not below it.
bool Above(HWND upper, HWND lower) {
    for (HWND w = ::GetWindow(upper, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (w == lower) return true;
    return false;
}

TEST_F(Form1Test, WindowHasCaptionClientSizeIconAndNoMaximizeButton) {
    // Every pixel figure in this file assumes 96 DPI, so a run at another DPI stops here instead
    // of failing on each number.
    ASSERT_EQ(forms::ScreenDpi(), 96);
    const HWND window = form().Window();
    EXPECT_EQ(WindowText(window), L"Quenby 2.0 Velmora");
    const RECT client = ClientRect(window);
    EXPECT_EQ(client.right, 332);
    EXPECT_EQ(client.bottom, 213);
    const auto style = ::GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_NE(::SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(::GetWindow(window, GW_OWNER), nullptr);
}

TEST_F(Form1Test, EveryControlIsAStandardChildAtItsPlace) {
    // Every control, the result-frame ones included, must have the window itself as parent, so all
    // rectangles are in the window's client coordinates.
    ExpectControlsAt(form().Window(), kLayout, control);
}

TEST_F(Form1Test, FontsFollowTheDescription) {
    // Negative character heights in pixels at 96 DPI: 14.25 pt is 19 px.
    const std::array<std::pair<const wchar_t*, int>, 7> heights{{
        {L"Text1", -19}, {L"Text2", -16}, {L"Label5", -56}, {L"Label13", -19},
        {L"Frame2", -19}, {L"Command1", -12}, {L"Label9", -19},
    }};
    for (const auto& [name, height] : heights) {
        SCOPED_TRACE(name);
        // A pixel is 72/96 pt at 96 DPI, so -16 is 12 pt, -56 is 42 pt and -12 is 9 pt.
        EXPECT_EQ(FontOf(control(name)).lfHeight, height);
    }
    const LOGFONTW font = FontOf(control(L"Text2"));
    EXPECT_STREQ(font.lfFaceName, L"宋体");
    EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
}

TEST_F(Form1Test, StackingPutsBarsAboveTheirLabelsAndBoxesAboveLabels) {
    // Each one-pixel bar row overlaps the edge rows of the labels above and below it, so the bar
    // must be higher in the stack to stay visible.
    EXPECT_TRUE(Above(control(L"Line1"), control(L"Label13")));
    EXPECT_TRUE(Above(control(L"Line1"), control(L"Label14")));
    EXPECT_TRUE(Above(control(L"Line2"), control(L"Label15")));
    EXPECT_TRUE(Above(control(L"Line2"), control(L"Label16")));
    EXPECT_TRUE(Above(control(L"Label15"), control(L"Label14")));
    EXPECT_TRUE(Above(control(L"Text6"), control(L"Label4")));
    EXPECT_TRUE(Above(control(L"Text1"), control(L"Label1")));
    EXPECT_TRUE(Above(control(L"Label8"), control(L"Label7")));
}

TEST_F(Form1Test, FocusStartsInTheBoxForB1AndTabRunsInTabIndexOrder) {
    // The box for B1 is Text2, the second box of the top row, not Text1.
    EXPECT_EQ(::GetFocus(), control(L"Text2"));
    // Tab reaches Text1 only after Command1 and wraps from Command2 back to Text2.
    const std::array order{L"Text3", L"Text4", L"Text5", L"Text6", L"Command1", L"Text1", L"Command2", L"Text2"};
    for (const wchar_t* next : order) {
        PressKey(VK_TAB);
        EXPECT_EQ(::GetFocus(), control(next)) << "Tab should reach " << testing::PrintToString(std::wstring(next));
    }
    // Starts one short of the end because focus is already on Text2, so Shift+Tab walks the list
    // backwards and ends on Text3.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        PressKey(VK_TAB, false, true);
        EXPECT_EQ(::GetFocus(), control(*it));
    }
}

TEST_F(Form1Test, FirstKeysTypedLandInTheBoxForB1) {
    TypeText(L"7");
    EXPECT_EQ(text(L"Text2"), L"7");
    EXPECT_EQ(text(L"Text1"), L"");
}

TEST_F(Form1Test, EnterAndEscPressNoButton) {
    MessageBoxRecorder boxes;
    // x+y=3, x−y=1 is solvable, so an empty Label10 shows Enter pressed no solve button; Text6
    // keeping "1" and the window staying loaded show Esc neither cleared nor closed.
    TypeCoefficients(std::array{L"1", L"1", L"3", L"1", L"-1", L"1"});
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(text(L"Label10"), L"");
    EXPECT_EQ(text(L"Text6"), L"1");
    EXPECT_TRUE(form().IsLoaded());
}

TEST_F(Form1Test, ResultLabelsDrawTheirTextInTheContrastingColour) {
    const Canvas canvas(1, 1);
    // Sets the caption-text colour for one call only, sends the colouring message for Label13 into
    // the 1x1 canvas's DC, and reads back what the handler set there.
    auto coloursOn = [&](COLORREF background) {
        const SystemColours scheme{{COLOR_CAPTIONTEXT, background}};
        ::SendMessageW(form().Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.dc()),
                       reinterpret_cast<LPARAM>(control(L"Label13")));
        // Pair order is text then background, the reverse of the quadratic window's test.
        return std::pair{::GetTextColor(canvas.dc()), ::GetBkColor(canvas.dc())};
    };
    EXPECT_EQ(coloursOn(RGB(0, 0, 0)), std::pair(RGB(255, 255, 255), RGB(0, 0, 0)));
    EXPECT_EQ(coloursOn(RGB(255, 255, 255)), std::pair(RGB(0, 0, 0), RGB(255, 255, 255)));
}

TEST_F(Form1Test, ClearOnAFreshWindowChangesNothingAndShowsNoMessage) {
    MessageBoxRecorder boxes;
    Click(L"Command2");
    EXPECT_TRUE(boxes.requests().empty());
    // A fresh clear must leave every caption exactly as kLayout lists it, empty boxes and results
    // included.
    for (const auto& expected : kLayout) EXPECT_EQ(WindowText(control(expected.name)), expected.text);
}

TEST_F(Form1Test, ClearEmptiesTypedTextAndEveryResult) {
    TypeInto(L"Text1", L"12");
    TypeInto(L"Text6", L"abc");
    // Results are written straight through the form, so this check does not depend on solving.
    for (const wchar_t* label : kLinearResults) form().SetText(label, L"5");
    ::SetFocus(control(L"Text6"));
    Click(L"Command2");
    for (const auto& names : {kLinearBoxes, kLinearResults})
        for (const wchar_t* name : names) EXPECT_EQ(text(name), L"") << testing::PrintToString(std::wstring(name));
    // Fixed captions in the result area keep their text.
    EXPECT_EQ(text(L"Label8"), L"x=");
    EXPECT_EQ(text(L"Frame2"), L"答案");
}

}  // namespace
}  // namespace gui_test
