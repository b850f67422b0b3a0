#include "linear/linear_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/numeric/number_text.h"
#include "tests/native/fault_of.h"

namespace {

using numeric::Fault;
using linear::Coefficients;
using linear::Solution;
using linear::Verdict;

struct Case {
    const char* name;
    Coefficients k;
    Verdict verdict;
    // Label10, Label11, Label13, Label14, Label15, Label16 for one solution.
    float values[6];
};

TEST(LinearSolve, DecidesAndComputesEveryLabelValue) {
    const Case cases[] = {
        // The three worked examples of the window's design.
        {"x+y=3, x-y=1", {1, 1, 3, 1, -1, 1}, Verdict::OneSolution, {2, 1, 4, 2, -2, -2}},
        {"2x+3y=8, x-y=-1", {2, 3, 8, 1, -1, -1}, Verdict::OneSolution, {1, 2, 5, 5, -10, -5}},
        {"3x+y=2, x+2y=2", {3, 1, 2, 1, 2, 2}, Verdict::OneSolution, {0.4f, 0.8f, -2, -5, 4, 5}},
        // Zeros among a2, b2, c2 do not stand in the way of one solution.
        {"x+y=3, x-y=0", {1, 1, 3, 1, -1, 0}, Verdict::OneSolution, {1.5f, 1.5f, 3, 2, -3, -2}},
        {"x+y=3, y=1", {1, 1, 3, 0, 1, 1}, Verdict::OneSolution, {2, 1, -2, -1, 1, 1}},
        // The coefficient quotients round alike in 32 bits, yet x=1, y=0.
        {"x+5592405y=1, 3x+16777214y=3", {1, 5592405, 1, 3, 16777214, 3}, Verdict::OneSolution, {1, 0, 1, 1, 0, -1}},
        {"x+y=2, 2x+2y=4", {1, 1, 2, 2, 2, 4}, Verdict::InfinitelyMany, {}},
        {"0x+0y=0 twice", {0, 0, 0, 0, 0, 0}, Verdict::InfinitelyMany, {}},
        {"0x+0y=0, x+y=1", {0, 0, 0, 1, 1, 1}, Verdict::InfinitelyMany, {}},
        {"x+y=1, 2x+2y=3 (parallel)", {1, 1, 1, 2, 2, 3}, Verdict::NoSolution, {}},
        {"0x+0y=5, 0x+0y=0", {0, 0, 5, 0, 0, 0}, Verdict::NoSolution, {}},
        {"0x+0y=0, 0x+0y=5", {0, 0, 0, 0, 0, 5}, Verdict::NoSolution, {}},
        {"0x+0y=5, x+y=1", {0, 0, 5, 1, 1, 1}, Verdict::NoSolution, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Solution s = linear::Solve(c.k);
        EXPECT_EQ(s.verdict, c.verdict);
        if (c.verdict != Verdict::OneSolution) continue;
        const float actual[6] = {s.x, s.y, s.xNumerator, s.xDenominator, s.yNumerator, s.yDenominator};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(actual[i], c.values[i]) << "value " << i;
    }
}

TEST(LinearSolve, CoefficientsAreTheStrictlyConvertedFloats) {
    // 3.0000001 becomes the float 3, so the equations are proportional.
    const float b2 = numeric::StrictToSingle(L"3.0000001", L'.');
    EXPECT_EQ(linear::Solve({1, 1, 1, 3, b2, 3}).verdict, Verdict::InfinitelyMany);
}

TEST(LinearSolve, AResultBeyondTheFloatRangeFailsTheWholeSolve) {
    // Label14 = 1 - 10^40 cannot be a float; x and y alone would be fine.
    EXPECT_EQ(FaultOf([] { linear::Solve({1e20f, 1, 1, 1, 1e20f, 1}); }), Fault::ResultOutOfRange);
}

TEST(LinearSolve, NegativeZeroResultsShowAsZero) {
    const Solution s = linear::Solve({1, 5592405, 1, 3, 16777214, 3});
    ASSERT_EQ(s.verdict, Verdict::OneSolution);
    EXPECT_TRUE(std::signbit(s.y));  // 0 / -1
    EXPECT_EQ(numeric::SingleToText(s.y, L'.'), L"0");
    EXPECT_EQ(numeric::SingleToText(s.x, L'.'), L"1");
}

}  // namespace
