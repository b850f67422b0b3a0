// The quadratic window: layout, placement, fonts, colours, focus, clear and
// 确认 end to end through the real window.
#include <algorithm>
#include <array>

#include "app/forms/twips.h"
#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

// Pixel rectangles at 96 DPI in client coordinates; L1 over L2 and L3 over L4 stack around the
// one-pixel bars Line1 and Line2.
const std::array<ExpectedControl, 22> kLayout{{
    {L"T1", L"Edit", L"", {16, 24, 57, 49}},
    {L"Label1", L"Static", L"x  +", {64, 24, 113, 49}},
    {L"Label2", L"Static", L"2", {80, 16, 97, 33}},
    {L"T2", L"Edit", L"", {120, 24, 161, 49}},
    {L"Label8", L"Static", L"x +", {168, 24, 209, 49}},
    {L"T3", L"Edit", L"", {208, 24, 249, 49}},
    {L"Label6", L"Static", L"=0", {264, 24, 305, 49}},
    {L"Label3", L"Static", L"x =", {16, 80, 65, 113}},
    {L"L1", L"Static", L"", {72, 72, 129, 97}},
    {L"L2", L"Static", L"", {72, 96, 129, 121}},
    {L"Label5", L"Static", L"=", {136, 88, 153, 113}},
    {L"L5", L"Static", L"", {160, 88, 241, 113}},
    {L"Label4", L"Static", L"x'=", {16, 144, 65, 177}},
    {L"L3", L"Static", L"", {72, 136, 129, 161}},
    {L"L4", L"Static", L"", {72, 160, 129, 185}},
    {L"Label7", L"Static", L"=", {136, 152, 153, 177}},
    {L"L6", L"Static", L"", {152, 152, 233, 177}},
    {L"C1", L"Button", L"确认", {256, 80, 321, 105}},
    {L"Command1", L"Button", L"清除", {256, 112, 321, 137}},
    {L"Command2", L"Button", L"详解", {256, 144, 321, 169}},
    {L"Line1", L"Static", L"", {72, 96, 128, 97}},
    {L"Line2", L"Static", L"", {72, 160, 128, 161}},
}};

class QuadraticTest : public Form2Test {
protected:
    // Passes the three coefficients of ax²+bx+c=0 on as one three-element array.
    static void TypeEquation(const wchar_t* a, const wchar_t* b, const wchar_t* c) {
        TypeCoefficients(std::array{a, b, c});
    }
};

TEST_F(QuadraticTest, WindowHasCaptionSizeIconAndNoMaximizeButton) {
    ASSERT_EQ(forms::ScreenDpi(), 96);
    const HWND window = form().Window();
    EXPECT_EQ(WindowText(window), L"Quenby 2.0 Velmora");
    EXPECT_EQ(ClientRect(window).right, 332);
    // Shorter than the linear window's client height of 213.
    EXPECT_EQ(ClientRect(window).bottom, 192);
    EXPECT_FALSE(::GetWindowLongPtrW(window, GWL_STYLE) & WS_MAXIMIZEBOX);
    EXPECT_NE(::SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
}

// Holds at every DPI; the test script runs it at 144 DPI as well.
TEST_F(QuadraticTest, OpensWithItsWholeFrameOnTheWorkAreaAndTheClientCornerAsNearAsFits) {
    const int dpi = forms::ScreenDpi();
    // An inch is 1440 twips, so at 96 DPI the client corner is wanted at 11, 37 pixels.
    const POINT wanted{forms::TwipsToPixels(165, dpi), forms::TwipsToPixels(555, dpi)};
    RECT work{};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    auto expectPlaced = [&] {
        const HWND window = form().Window();
        RECT frame{};
        ::GetWindowRect(window, &frame);
        POINT corner{0, 0};
        ::ClientToScreen(window, &corner);
        // The frame's reach left of and above the client corner, as the
        // system's own metrics make it.
        const POINT reach{corner.x - frame.left, corner.y - frame.top};
        EXPECT_GE(frame.left, work.left);
        EXPECT_GE(frame.top, work.top);
        EXPECT_LE(frame.right, work.right);
        EXPECT_LE(frame.bottom, work.bottom);
        // The frame is placed so the client corner lands on the wanted point unless that leaves
        // the work area: with wanted.x 11 and a reach of 8 the frame starts at 3, while a reach of
        // 16 gives −5, raised to a work.left of 0.
        EXPECT_EQ(frame.left, std::max(work.left, wanted.x - reach.x));
        EXPECT_EQ(frame.top, std::max(work.top, wanted.y - reach.y));
    };
    expectPlaced();
    // Wherever the user moved it, the next load puts it back.
    ::SetWindowPos(form().Window(), nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Unload then Show is a fresh load, so the placement rule runs again.
    form().Unload();
    form().Show();
    expectPlaced();
}

TEST_F(QuadraticTest, EveryControlIsAStandardChildAtItsPlace) {
    ExpectControlsAt(form().Window(), kLayout, control);
    // Command2 is placed like the rest but starts disabled.
    EXPECT_FALSE(::IsWindowEnabled(control(L"Command2")));
}

TEST_F(QuadraticTest, FontsFollowTheDescription) {
    struct Expected {
        const wchar_t* name;
        LONG height;
        LONG weight;
    };
    const std::array<Expected, 7> fonts{{
        {L"Label5", -24, 700},  // the window's font
        {L"Label7", -24, 700},
        {L"Label8", -20, 400},
        {L"Label1", -19, 700},
        {L"Label2", -14, 700},
        {L"Label3", -24, 400},
        {L"T1", -12, 400},
    }};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        const LOGFONTW font = FontOf(control(f.name));
        // In LOGFONT terms 700 is bold and 400 normal; −24 is 18 pt at 96 DPI.
        EXPECT_EQ(font.lfHeight, f.height);
        EXPECT_EQ(font.lfWeight, f.weight);
        EXPECT_STREQ(font.lfFaceName, L"宋体");
    }
}

TEST_F(QuadraticTest, LowerLabelOfTheFirstRootFollowsCaptionTextTheOthersHighlightText) {
    // Told apart by making one colour black and the other white.
    const SystemColours contrasting{{COLOR_CAPTIONTEXT, RGB(0, 0, 0)}, {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}};
    const Canvas canvas(1, 1);
    auto colours = [&](const wchar_t* label) {
        ::SendMessageW(form().Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.dc()),
                       reinterpret_cast<LPARAM>(control(label)));
        // Pair order is background then text colour.
        return std::pair{::GetBkColor(canvas.dc()), ::GetTextColor(canvas.dc())};
    };
    // L2's background takes the caption-text colour (black) and its text the highlight-text colour
    // (white); L1 and L6 are the reverse.
    EXPECT_EQ(colours(L"L2"), std::pair(RGB(0, 0, 0), RGB(255, 255, 255)));
    EXPECT_EQ(colours(L"L1"), std::pair(RGB(255, 255, 255), RGB(0, 0, 0)));
    EXPECT_EQ(colours(L"L6"), std::pair(RGB(255, 255, 255), RGB(0, 0, 0)));
}

TEST_F(QuadraticTest, FocusStartsOnConfirmAndTabSkipsTheDisabledButton) {
    EXPECT_EQ(::GetFocus(), control(L"C1"));
    // Command2 is left out: Tab passes over the disabled button and wraps from Command1 to C1.
    const std::array order{L"T1", L"T2", L"T3", L"Command1", L"C1"};
    for (const wchar_t* next : order) {
        PressKey(VK_TAB);
        EXPECT_EQ(::GetFocus(), control(next));
    }
    // Starts one short of the end since focus is already on C1, and ends on T1.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        PressKey(VK_TAB, false, true);
        EXPECT_EQ(::GetFocus(), control(*it));
    }
}

TEST_F(QuadraticTest, SolvesWithUnreducedFractionsOverTwoA) {
    MessageBoxRecorder boxes;
    TypeEquation(L"2", L"3", L"1");
    Click(L"C1");
    EXPECT_TRUE(boxes.requests().empty());
    // 2x²+3x+1 has discriminant 1, so the roots are (−3+1)/4 and (−3−1)/4, written −2 over 4 and
    // −4 over 4 beside −0.5 and −1.
    EXPECT_EQ(Results(), (Texts{L"-0.5", L"-1", L"-2", L"4", L"-4", L"4"}));
    TypeEquation(L"1", L"0", L"-2");
    Click(L"C1");
    // x²−2: √8 is shown to four places as 2.8284, giving ±2.8284 over 2.
    EXPECT_EQ(Results(), (Texts{L"1.4142", L"-1.4142", L"2.8284", L"2", L"-2.8284", L"2"}));
}

TEST_F(QuadraticTest, MessagesLeaveTheEarlierRootsInPlace) {
    TypeEquation(L"1", L"-3", L"2");
    Click(L"C1");
    // x²−3x+2 gives (3+1)/2 and (3−1)/2.
    const Texts earlier{L"2", L"1", L"4", L"2", L"2", L"2"};
    ASSERT_EQ(Results(), earlier);
    struct Case {
        const wchar_t *a, *b, *c, *prompt;
        unsigned style;
    };
    // Non-numeric text and 0.00004 are both treated as a zero a; x²+1 has a negative discriminant
    // and is reported in another style.
    const std::array<Case, 4> cases{{
        {L"0", L"1", L"1", L"二次项系数不能为零！", 48},
        {L"abc", L"1", L"1", L"二次项系数不能为零！", 48},
        {L"0.00004", L"1", L"1", L"二次项系数不能为零！", 48},
        {L"1", L"0", L"1", L"方程无解", 0},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.a)));
        TypeEquation(c.a, c.b, c.c);
        MessageBoxRecorder boxes;
        Click(L"C1");
        EXPECT_EQ(boxes.requests(), (Requests{{c.prompt, c.style, L"Velmora"}}));
        EXPECT_EQ(Results(), earlier);
    }
}

TEST_F(QuadraticTest, ValuesBeyondTheFixedPointRangeAreReported) {
    struct Case {
        const wchar_t *a, *b, *c, *prompt, *focus;
    };
    // 1E+20 in one box fails as it is read; a and c of 1E+8 are each in range, but 4ac is 4E+16.
    // With a of 0 the range message still comes, not the zero-coefficient one.
    const std::array<Case, 3> cases{{
        {L"1", L"1E+20", L"1", L"数值超出范围。", L"T2"},
        {L"100000000", L"1", L"100000000", L"计算结果超出范围。", nullptr},
        {L"0", L"30370004.9998", L"0", L"计算结果超出范围。", nullptr},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.b)));
        TypeEquation(c.a, c.b, c.c);
        ::SetFocus(control(L"C1"));
        MessageBoxRecorder boxes;
        Click(L"C1");
        EXPECT_EQ(boxes.requests(), (Requests{{c.prompt, 48u, L"Velmora"}}));
        // Results stay empty because nothing was solved earlier in the test.
        EXPECT_EQ(Results(), Texts{});
        if (c.focus) {
            EXPECT_EQ(::GetFocus(), control(c.focus));
        }
    }
}

TEST_F(QuadraticTest, ClearEmptiesBoxesAndRootsAndConfirmThenFindsAZeroCoefficient) {
    TypeEquation(L"1", L"-3", L"2");
    Click(L"C1");
    ASSERT_EQ(text(L"L5"), L"2");
    {
        MessageBoxRecorder boxes;
        Click(L"Command1");
        EXPECT_TRUE(boxes.requests().empty());
    }
    EXPECT_EQ(Results(), Texts{});
    for (const wchar_t* box : {L"T1", L"T2", L"T3"}) EXPECT_EQ(text(box), L"");
    MessageBoxRecorder boxes;
    // Confirm on the emptied boxes reads a as zero.
    Click(L"C1");
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].prompt, L"二次项系数不能为零！");
}

TEST_F(QuadraticTest, EnterEscAndTheDisabledButtonPressNothing) {
    MessageBoxRecorder boxes;
    TypeEquation(L"1", L"-3", L"2");
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    // The disabled Command2 ignores the click, and T3 keeping "2" shows Esc cleared nothing.
    Click(L"Command2");
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(Results(), Texts{});
    EXPECT_EQ(text(L"T3"), L"2");
}

}  // namespace
}  // namespace gui_test
