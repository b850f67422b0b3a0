/*
 * Tests the text-to-number conversions: StrictToSingle parses a whole wide string, using a
 * caller-chosen decimal separator, into a float rounded once, or faults; LeadingNumber reads the
 * longest numeric prefix as a double and yields 0 when there is none; RoundToSingle narrows a
 * double to the nearest float. Each test is table-driven and wraps every case in SCOPED_TRACE so a
 * failure names its input. Expected faults are compared against the kind that FaultOf reports for
 * the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <limits>
#include <string>

#include "app/numeric/number_text.h"
#include "tests/narrow.h"
#include "tests/native/fault_of.h"

namespace {

using numeric::Fault;

constexpr float kFloatMax = std::numeric_limits<float>::max();
// The smallest positive subnormal, 2^-149 (about 1.4e-45); half of it, about 7.006e-46, is the
// underflow boundary, so 7.1e-46 rounds up to it and 7e-46 rounds down to zero.
constexpr float kFloatTiny = std::numeric_limits<float>::denorm_min();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Same value and same sign of zero.
void ExpectIdentical(float actual, float expected) {
    // EXPECT_EQ alone treats -0 and +0 as equal, so the sign bit is checked separately; hexfloat
    // prints the exact bits on failure.
    EXPECT_EQ(actual, expected) << std::hexfloat << actual << " vs " << expected;
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

TEST(StrictToSingle, AcceptsTheGrammarAndRoundsOnceToTheNearestFloat) {
    struct Case {
        const wchar_t* text;
        wchar_t separator;
        float value;
    };
    // 16777217 is 2^24+1, exactly between the floats 16777216 and 16777218, so the tie goes to the
    // one with an even mantissa.
    const Case cases[] = {
        {L"1", L'.', 1.0f},
        {L" -2.5 ", L'.', -2.5f},
        {L"\t+3\t", L'.', 3.0f},
        {L".5", L'.', 0.5f},
        {L"5.", L'.', 5.0f},
        {L"-0", L'.', -0.0f},
        {L"1e3", L'.', 1000.0f},
        {L"1E+3", L'.', 1000.0f},
        {L"25e-2", L'.', 0.25f},
        {L"1,5", L',', 1.5f},
        {L"0.1", L'.', 0.1f},
        {L"3.0000001", L'.', 3.0f},
        {L"16777217", L'.', 16777216.0f},  // tie: to the even float
        {L"000000000000000000000000000001.5", L'.', 1.5f},
        // 1 + 2^-24 is halfway between 1 and the next float. Going through
        // double would round the second text onto that tie and then to 1.
        {L"1.000000059604644775390625", L'.', 1.0f},
        {L"1.0000000596046447753906251", L'.', 1.00000011920928955078125f},
        // The largest float, and a value above it that still rounds down to it.
        {L"3.4028235e38", L'.', kFloatMax},
        {L"340282356779733661637539395458142568447", L'.', kFloatMax},
        // Underflow is not a fault: the nearest subnormal or a signed zero.
        {L"1e-45", L'.', kFloatTiny},
        {L"7.1e-46", L'.', kFloatTiny},
        {L"7e-46", L'.', 0.0f},
        {L"-1e-50", L'.', -0.0f},
        {L"1e-99999999999999999999", L'.', 0.0f},
        {L"0e99999999999999999999", L'.', 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        ExpectIdentical(numeric::StrictToSingle(c.text, c.separator), c.value);
    }
    // Far more digits than any float needs, the exponent balancing them.
    const std::wstring longText = L"0." + std::wstring(100000, L'0') + L"125e100003";
    EXPECT_EQ(numeric::StrictToSingle(longText, L'.'), 125.0f);
}

TEST(StrictToSingle, RefusesEverythingElseAsInvalid) {
    struct Case {
        const wchar_t* text;
        wchar_t separator;
    };
    // The separator must match exactly, so "1.5" with ',' is refused. Only spaces and tabs may
    // surround the number, so "1\n" fails. Hex, inf, nan and non-ASCII digits are all refused.
    const Case cases[] = {
        {L"", L'.'},     {L"   ", L'.'},   {L"abc", L'.'},  {L"1.5", L','},   {L"1,5", L'.'},
        {L"1e", L'.'},   {L"1e+", L'.'},   {L"--1", L'.'},  {L"+-1", L'.'},   {L".", L'.'},
        {L"-.", L'.'},   {L"1.2.3", L'.'}, {L"1 2", L'.'},  {L"- 1", L'.'},   {L"0x10", L'.'},
        {L"inf", L'.'},  {L"nan", L'.'},   {L"1e5.5", L'.'}, {L"1d5", L'.'},  {L"\uFF11", L'.'},
        {L"1\n", L'.'},  {L"e5", L'.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(FaultOf([&] { numeric::StrictToSingle(c.text, c.separator); }), Fault::InvalidNumber);
    }
}

TEST(StrictToSingle, ValuesBeyondTheFloatRangeAreOutOfRange) {
    // Each value lies at or above halfway between the largest float and 2^128, so it rounds to
    // infinity. The last entry equals 1e39.
    const wchar_t* const texts[] = {
        L"3.40282357e38",
        L"340282356779733661637539395458142568448",  // halfway to 2^128: ties to even, infinity
        L"1e39",
        L"-1e39",
        L"1E+20000000000000000000",
        L"0.000000000000000000000000000000000000000000000000001e90",
    };
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(Narrow(text));
        EXPECT_EQ(FaultOf([&] { numeric::StrictToSingle(text, L'.'); }), Fault::ValueOutOfRange);
    }
}

TEST(LeadingNumber, TakesTheLongestNumberThatBeginsTheText) {
    struct Case {
        const wchar_t* text;
        double value;
    };
    // An exponent with no digits is dropped and the mantissa before it kept, so "1e+" gives 1.
    // Text with no mantissa digit, such as "-" or ".e5", gives 0.
    const Case cases[] = {
        {L"", 0.0},
        {L"abc", 0.0},
        {L"-", 0.0},
        {L".e5", 0.0},
        {L"- 5", 0.0},
        {L"  12abc", 12.0},
        {L"\t-3", -3.0},
        {L"+7", 7.0},
        {L"1e", 1.0},
        {L"1e+", 1.0},
        {L"1E-x", 1.0},
        {L"1e+2x", 100.0},
        {L"-.5", -0.5},
        {L"1.5.5", 1.5},
        {L"1,5", 1.0},  // '.' is the point in every locale
        {L"1 2", 1.0},
        {L"0.00004", 0.00004},
        {L"0.1", 0.1},
        {L"1E+20", 1e20},
        {L"30370004.9998", 30370004.9998},
        {L"9007199254740993", 9007199254740992.0},  // tie: to the even double
        {L"9007199254740993.0000001", 9007199254740994.0},
        {L"1e999", kInf},
        {L"-1e999", -kInf},
        {L"1e-999", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(numeric::LeadingNumber(c.text), c.value);
    }
}

TEST(RoundToSingle, RoundsToTheNearestFloat) {
    struct Case {
        double value;
        float rounded;
    };
    // 0x1.fffffefp127 lies between the largest float 0x1.fffffep127 and the halfway point
    // 0x1.ffffffp127, so it rounds down to the largest float.
    const Case cases[] = {
        {0.1, 0.1f},
        {-2.0 / 3.0, -2.0f / 3.0f},
        {1e-50, 0.0f},
        {static_cast<double>(kFloatMax), kFloatMax},
        {0x1.fffffefp127, kFloatMax},  // above the largest float, below halfway to 2^128
        {-0x1.fffffefp127, -kFloatMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numeric::RoundToSingle(c.value), c.rounded);
    }
}

TEST(RoundToSingle, FailsWhenTheNearestFloatIsNotFinite) {
    // 0x1.ffffffp127 is exactly halfway, and the tie goes to even, which is 2^128, so the result
    // is infinite. NaN has no nearest float and faults too.
    const double values[] = {0x1.ffffffp127, -0x1.ffffffp127, 1e39, -1e40, kInf,
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FaultOf([&] { numeric::RoundToSingle(value); }), Fault::ResultOutOfRange);
    }
}

}  // namespace
