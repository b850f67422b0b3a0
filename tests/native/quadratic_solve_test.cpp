/*
 * Tests quadratic::Solve, which takes three FixedDecimal coefficients and returns a verdict. When
 * there are roots, it also returns both roots as doubles and as FixedDecimal numerators over one
 * shared denominator. Coefficient reads a box's text the way the window does, so the texts pass
 * through LeadingNumber and FromDouble's rounding and range faults. The cases check every verdict,
 * the exact raw fraction parts and their label texts, and the point at which each working value
 * first goes out of range.
 */
#include "quadratic/quadratic_solve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/numeric/number_text.h"
#include "tests/narrow.h"
#include "tests/native/fault_of.h"

namespace {

using numeric::Fault;
using numeric::FixedDecimal;
using quadratic::Roots;
using quadratic::Verdict;

// What the quadratic window's compute handler does with a box's text.
FixedDecimal Coefficient(const wchar_t* text) { return FixedDecimal::FromDouble(numeric::LeadingNumber(text)); }

// Builds all three coefficients from texts, in order, then solves.
Roots SolveTexts(const wchar_t* a, const wchar_t* b, const wchar_t* c) {
    return quadratic::Solve(Coefficient(a), Coefficient(b), Coefficient(c));
}

// The data show a denominator of 2a and numerators of -b ± m, with m the root of b² - 4ac held to
// four decimals. For a=1, b=-3, c=2 the discriminant is 1, so m=1, giving 4/2 and 2/2 and roots 2
// and 1. For 2, 3, 1, the numerators are -2 and -4 over 4.
TEST(QuadraticSolve, WritesBothRootsAsFractionsAndDecimals) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        const wchar_t* c;
        // The decimal roots shown in L5 and L6, compared exactly as doubles.
        double first, second;  // L5, L6
        // L1, L2 (also L4), L3 as raw ten-thousandths.
        std::int64_t firstNumerator, denominator, secondNumerator;
        // The expected text of each label, from DoubleToText for L5 and L6 and FixedToText for the
        // rest.
        const char* texts[6];  // L5, L6, L1, L2, L3, L4
    };
    const Case cases[] = {
        {L"1", L"-3", L"2", 2, 1, 40000, 20000, 20000, {"2", "1", "4", "2", "2", "2"}},
        // m is the root held to four decimals, not the full root of 8.
        {L"1", L"0", L"-2", 1.4142, -1.4142, 28284, 20000, -28284,
         {"1.4142", "-1.4142", "2.8284", "2", "-2.8284", "2"}},
        // A discriminant of 0 goes on like a positive one.
        {L"1", L"2", L"1", -1, -1, -20000, 20000, -20000, {"-1", "-1", "-2", "2", "-2", "2"}},
        // Fractions are not reduced.
        {L"2", L"3", L"1", -0.5, -1, -20000, 40000, -40000, {"-0.5", "-1", "-2", "4", "-4", "4"}},
        // A negative a gives negative lower labels.
        {L"-1", L"0", L"4", -2, 2, 40000, -20000, -40000, {"-2", "2", "4", "-2", "-4", "-2"}},
        // b·b is 0 at four decimals.
        {L"0.0001", L"0.0001", L"0", -0.5, -0.5, -1, 2, -1,
         {"-0.5", "-0.5", "-0.0001", "0.0002", "-0.0001", "0.0002"}},
        {L"3", L"1", L"0", 0, -2.0 / 6.0, 0, 60000, -20000, {"0", "-0.333333333333333", "0", "6", "-2", "6"}},
        // b at its bound.
        {L"1", L"-30370004.9997", L"0", 30370004.9997, 0, 607400099994, 20000, 0,
         {"30370004.9997", "0", "60740009.9994", "2", "0", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(std::wstring(c.a) + L", " + c.b + L", " + c.c));
        const Roots r = SolveTexts(c.a, c.b, c.c);
        ASSERT_EQ(r.verdict, Verdict::Roots);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.second, c.second);
        EXPECT_EQ(r.firstNumerator.raw(), c.firstNumerator);
        EXPECT_EQ(r.denominator.raw(), c.denominator);
        EXPECT_EQ(r.secondNumerator.raw(), c.secondNumerator);
        // L4 shows the same denominator as L2, so it is written from r.denominator a second time.
        const std::wstring texts[6] = {
            numeric::DoubleToText(r.first, L'.'),        numeric::DoubleToText(r.second, L'.'),
            numeric::FixedToText(r.firstNumerator, L'.'), numeric::FixedToText(r.denominator, L'.'),
            numeric::FixedToText(r.secondNumerator, L'.'), numeric::FixedToText(r.denominator, L'.'),
        };
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Narrow(texts[i]), c.texts[i]) << "label text " << i;
    }
}

// Each text must yield a = 0. For example, 0.00004 is under half a ten-thousandth and rounds to
// raw 0.
TEST(QuadraticSolve, ALeadingCoefficientOfZeroInAnyFormIsRefused) {
    for (const wchar_t* a : {L"0", L"", L"abc", L"0.00004", L"-0"}) {
        SCOPED_TRACE(Narrow(a));
        EXPECT_EQ(SolveTexts(a, L"1", L"1").verdict, Verdict::ZeroLeadingCoefficient);
    }
}

TEST(QuadraticSolve, ANegativeDiscriminantHasNoRealRoot) {
    EXPECT_EQ(SolveTexts(L"1", L"0", L"1").verdict, Verdict::NoRealRoot);  // disc = -4
}

// 922337203685477.5 × 10000 = 9223372036854775000 is within kMax. Each of the other texts must
// fault when it is converted.
TEST(QuadraticSolve, ACoefficientBeyondTheFixedRangeIsOutOfRange) {
    EXPECT_EQ(Coefficient(L"922337203685477.5").raw(), 9223372036854775000);
    for (const wchar_t* text : {L"1E+20", L"-1e20", L"922337203685477.625", L"1e999"}) {
        SCOPED_TRACE(Narrow(text));
        EXPECT_EQ(FaultOf([&] { Coefficient(text); }), Fault::ValueOutOfRange);
    }
}

// Each bound of the working values, on both sides; every one is met before
// the test for a = 0.
TEST(QuadraticSolve, IntermediateValuesFailExactlyAtTheirBounds) {
    // Raw coefficients skip text parsing, so the cases can sit one ten-thousandth either side of
    // each bound.
    struct Case {
        const char* name;
        std::int64_t a, b, c;  // raw ten-thousandths
        bool fails;
        Verdict verdict;  // when it does not fail
    };
    // b = 30,000,000 makes b·b raw 9×10^18. With a = 1, t is 4c, so c = -55843009213693951 gives t
    // = -223372036854775804 and b·b - t = 9223372036854775804, which fits. One raw step lower
    // gives 2^63, which faults.
    const Case cases[] = {
        {"b = 30,370,004.9997: b·b fits", 0, 303700049997, 0, false, Verdict::ZeroLeadingCoefficient},
        {"b = 30,370,004.9998: b·b fails", 0, 303700049998, 0, true, {}},
        {"b = -30,370,004.9998: b·b fails", 0, -303700049998, 0, true, {}},
        {"4a at the top of its range", 2305843009213693951, 0, 0, false, Verdict::Roots},
        {"4a past the top", 2305843009213693952, 0, 0, true, {}},
        {"4a at the bottom of its range", -2305843009213693952, 0, 0, false, Verdict::Roots},
        {"4a past the bottom", -2305843009213693953, 0, 0, true, {}},
        {"a = c = 100,000,000: (4a)c fails", 1000000000000, 0, 1000000000000, true, {}},
        {"a = c = 10,000,000: (4a)c fits", 100000000000, 0, 100000000000, false, Verdict::NoRealRoot},
        {"a = 1, c at a quarter of the range: (4a)c fits", 10000, 0, 2305843009213693951, false,
         Verdict::NoRealRoot},
        {"a = 1, c just past it: (4a)c fails", 10000, 0, 2305843009213693952, true, {}},
        {"a = 1, b = 30,000,000, c = -10,000,000,000,000: b·b - t fails", 10000, 300000000000,
         -100000000000000000, true, {}},
        {"b·b - t just fits", 10000, 300000000000, -55843009213693951, false, Verdict::Roots},
        {"b·b - t one step past", 10000, 300000000000, -55843009213693952, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wrapped in a lambda so that FaultOf can run it for failing cases and it can be called
        // directly otherwise.
        const auto solve = [&] {
            return quadratic::Solve(FixedDecimal::FromRaw(c.a), FixedDecimal::FromRaw(c.b), FixedDecimal::FromRaw(c.c));
        };
        if (c.fails) {
            EXPECT_EQ(FaultOf(solve), Fault::ResultOutOfRange);
        } else {
            EXPECT_EQ(solve().verdict, c.verdict);
        }
    }
}

}  // namespace
