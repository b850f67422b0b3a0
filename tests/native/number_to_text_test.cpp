/*
 * Tests three writers of numbers as text, each taking the decimal separator to use. SingleToText
 * writes a float with the fewest digits that read back to the same float, and uses exponent form
 * from 10^15 up and below 10^-5. DoubleToText writes fifteen significant digits with trailing
 * zeros dropped. FixedToText writes a FixedDecimal's exact value with up to four decimals. In all
 * three, negative zero comes out as "0". Narrow turns the wide output into ASCII so it can be
 * compared with the literals.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/numeric/number_text.h"
#include "tests/narrow.h"

namespace {

using numeric::FixedDecimal;

// Each float is written with the given separator and compared; 16777216 (2^24) stays plain because
// it is below 10^15.
TEST(SingleToText, ShowsTheShortestDigitsThatReadBack) {
    struct Case {
        float value;
        wchar_t separator;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, L'.', "0"},
        {-0.0f, L'.', "0"},
        {2.0f, L'.', "2"},
        {-2.0f, L'.', "-2"},
        {0.4f, L'.', "0.4"},
        {0.8f, L'.', "0.8"},
        {-1.5f, L',', "-1,5"},
        {123456.79f, L'.', "123456.79"},
        {16777216.0f, L'.', "16777216"},
        {1e14f, L'.', "100000000000000"},
        {0.0001f, L'.', "0.0001"},
        {1e-5f, L'.', "0.00001"},
        {1e-5f, L',', "0,00001"},
        // Exponent form from 10^15 up and below 10^-5.
        {1e15f, L'.', "1E+15"},
        {1e20f, L'.', "1E+20"},
        {-1e20f, L'.', "-1E+20"},
        {1e-6f, L'.', "1E-06"},
        {1.5e-6f, L',', "1,5E-06"},
        {std::numeric_limits<float>::max(), L'.', "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), L'.', "1E-45"},
    };
    // Reading the text back with StrictToSingle and the same separator must give the same float,
    // which checks that the digits are enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::wstring text = numeric::SingleToText(c.value, c.separator);
        EXPECT_EQ(Narrow(text), c.text);
        // Whatever the layout, the text reads back to the same float.
        EXPECT_EQ(numeric::StrictToSingle(text, c.separator), c.value);
    }
}

// Rounding to 15 digits comes first: 999999999999999.9 becomes 1000000000000000, which is 10^15
// and so takes exponent form. 0.000009999999999999996 becomes 0.00001, which is not below 10^-5
// and so stays plain.
TEST(DoubleToText, ShowsFifteenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.4142, "1.4142"},
        {-2.8284, "-2.8284"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 6.0, "-0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {30370004.9997, "30370004.9997"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // the exponent after rounding decides
        {0.00001, "0.00001"},
        {0.000009999999999999996, "0.00001"},
        {1.23e-6, "1.23E-06"},
        {-1e-300, "-1E-300"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Narrow(numeric::DoubleToText(c.value, L'.')), c.text);
    }
    EXPECT_EQ(Narrow(numeric::DoubleToText(-1.5e-6, L',')), "-1,5E-06");
}

// Infinities and NaN are given words instead of digits, and with a sign where one applies.
TEST(DoubleToText, NonFiniteValuesStillGiveReadableText) {
    EXPECT_EQ(Narrow(numeric::DoubleToText(std::numeric_limits<double>::infinity(), L'.')), "Infinity");
    EXPECT_EQ(Narrow(numeric::DoubleToText(-std::numeric_limits<double>::infinity(), L'.')), "-Infinity");
    EXPECT_EQ(Narrow(numeric::DoubleToText(std::numeric_limits<double>::quiet_NaN(), L'.')), "NaN");
    EXPECT_EQ(Narrow(numeric::SingleToText(-std::numeric_limits<float>::infinity(), L'.')), "-Infinity");
}

// Raw 28284 is written as 2.8284, and 25000 as 2,5 once trailing zeros are dropped. kMin must
// print exactly, without first being negated.
TEST(FixedToText, ShowsTheExactValueWithAtMostFourDecimals) {
    struct Case {
        std::int64_t raw;
        wchar_t separator;
        const char* text;
    };
    const Case cases[] = {
        {0, L'.', "0"},
        {10000, L'.', "1"},
        {-20000, L'.', "-2"},
        {25000, L',', "2,5"},
        {28284, L'.', "2.8284"},
        {-28284, L'.', "-2.8284"},
        {1, L'.', "0.0001"},
        {-1, L'.', "-0.0001"},
        {607400099994, L'.', "60740009.9994"},
        {10000000000000000, L'.', "1000000000000"},
        {std::numeric_limits<std::int64_t>::max(), L'.', "922337203685477.5807"},
        {std::numeric_limits<std::int64_t>::min(), L'.', "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Narrow(numeric::FixedToText(FixedDecimal::FromRaw(c.raw), c.separator)), c.text);
    }
}

}  // namespace
