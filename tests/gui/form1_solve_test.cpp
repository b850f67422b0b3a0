// 确定 end to end through the real window: type, click, read the labels.
#include <array>

#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

using Form1SolveTest = Form1Test;
using Coefficients = std::array<const wchar_t*, 6>;

TEST_F(Form1SolveTest, SolvesAndWritesDecimalsAndUnreducedFractions) {
    MessageBoxRecorder boxes;
    TypeCoefficients(Coefficients{L"3", L"1", L"2", L"1", L"2", L"2"});
    Click(L"Command1");
    EXPECT_TRUE(boxes.requests().empty());
    // With 3x+y=2 and x+2y=2 these agree with x = (b1c2−b2c1)/(b1a2−b2a1) = (2−4)/(1−6) = −2/−5
    // and y = (a1c2−a2c1)/(a1b2−a2b1) = (6−2)/(6−1) = 4/5, signs kept and unreduced, beside 0.4
    // and 0.8.
    EXPECT_EQ(Results(), (Texts{L"0.4", L"0.8", L"-2", L"-5", L"4", L"5"}));
    // A second press with the same boxes writes the same texts.
    Click(L"Command1");
    EXPECT_EQ(Results(), (Texts{L"0.4", L"0.8", L"-2", L"-5", L"4", L"5"}));
    // Solving leaves the boxes' text as typed.
    EXPECT_EQ(text(L"Text1"), L"3");
}

TEST_F(Form1SolveTest, InfinitelyManySolutionsLeaveEarlierResultsWhateverTheAnswer) {
    TypeCoefficients(Coefficients{L"1", L"1", L"3", L"1", L"-1", L"1"});
    Click(L"Command1");
    // x+y=3, x−y=1 gives 4/2 and −2/−2 by the same formulas.
    const Texts earlier{L"2", L"1", L"4", L"2", L"-2", L"-2"};
    ASSERT_EQ(Results(), earlier);
    // x+y=2 and 2x+2y=4 are one line, so both denominators are zero.
    TypeCoefficients(Coefficients{L"1", L"1", L"2", L"2", L"2", L"4"});
    // Both answers are tried in turn against the same boxes.
    for (const int answer : {IDYES, IDNO}) {
        MessageBoxRecorder boxes(answer);
        Click(L"Command1");
        EXPECT_EQ(boxes.requests(), (Requests{{L"有无数个解", 68u, L"提示"}}));
        EXPECT_EQ(Results(), earlier);
    }
}

TEST_F(Form1SolveTest, ParallelLinesSayThereIsNoSolution) {
    MessageBoxRecorder boxes;
    // x+y=1 and 2x+2y=3 are parallel: zero denominators with nonzero numerators.
    TypeCoefficients(Coefficients{L"1", L"1", L"1", L"2", L"2", L"3"});
    Click(L"Command1");
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].prompt, L"方程组无解");
    EXPECT_EQ(boxes.requests()[0].style, 64u);
    EXPECT_EQ(Results(), Texts{});
}

TEST_F(Form1SolveTest, AnInvalidBoxIsReportedAndGetsTheFocusWithEverythingKept) {
    TypeCoefficients(Coefficients{L"1", L"1", L"3", L"1", L"-1", L"1"});
    Click(L"Command1");
    const Texts earlier = Results();
    TypeInto(L"Text4", L"abc");
    MessageBoxRecorder boxes;
    Click(L"Command1");
    EXPECT_EQ(boxes.requests(), (Requests{{L"请输入有效的数字。", 48u, L"提示"}}));
    EXPECT_EQ(::GetFocus(), control(L"Text4"));
    // All of "abc", characters 0 to 3, is selected so the next keys replace it.
    EXPECT_EQ(Selection(control(L"Text4")), std::pair(DWORD{0}, DWORD{3}));
    EXPECT_EQ(text(L"Text4"), L"abc");
    EXPECT_EQ(Results(), earlier);
}

TEST_F(Form1SolveTest, EmptyBoxesAndOutOfRangeValuesAreReported) {
    struct Case {
        std::array<const wchar_t*, 6> values;
        const wchar_t* message;
        const wchar_t* focus;
    };
    // In the last case each input is in range but the product 1E+20·1E+20 is not, and no single
    // box is to blame, so no focus is checked.
    const std::array<Case, 3> cases{{
        {{L"", L"", L"", L"", L"", L""}, L"请输入有效的数字。", L"Text1"},
        {{L"1", L"1E+39", L"1", L"1", L"1", L"1"}, L"数值超出范围。", L"Text2"},
        {{L"1E+20", L"1", L"1", L"1", L"1E+20", L"1"}, L"计算结果超出范围。", nullptr},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.message)));
        // Focus then goes to Text6, away from any expected box, so finding it in that box later
        // shows the form moved it.
        TypeCoefficients(c.values);
        ::SetFocus(control(L"Text6"));
        MessageBoxRecorder boxes;
        Click(L"Command1");
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].prompt, c.message);
        EXPECT_EQ(Results(), Texts{});
        if (c.focus) {
            EXPECT_EQ(::GetFocus(), control(c.focus));
        }
    }
}

}  // namespace
}  // namespace gui_test
