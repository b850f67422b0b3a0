/*
 * Tests numeric::FixedDecimal, a signed 64-bit count of ten-thousandths where raw 15000 is 1.5.
 * Building from a double must round the double's exact binary value, with ties going to even, and
 * must fault with ValueOutOfRange when the result is out of range or the input is not a number.
 * Add, subtract and multiply must be exact or rounded to the nearest value, and must fault with
 * ResultOutOfRange just past the int64 ends. Converting back to a double and comparing with a
 * double are checked against exact values. FaultOf turns a thrown RuntimeFault into its kind, and
 * SCOPED_TRACE names the input of any failing case.
 */
#include "app/numeric/fixed_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/native/fault_of.h"

namespace {

using numeric::Fault;
using numeric::FixedDecimal;

// Raw ends of the range; as values they print as 922337203685477.5807 and -922337203685477.5808.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Takes the count of ten-thousandths as it stands, with no rounding, so cases can sit exactly on
// the range ends.
FixedDecimal Raw(std::int64_t raw) { return FixedDecimal::FromRaw(raw); }

TEST(FixedDecimalFromDouble, RoundsTheExactValueToTheNearestTenThousandth) {
    struct Case {
        double value;
        std::int64_t raw;
    };
    // Each double must become the given raw count, e.g. 1.5 × 10000 = 15000. The value 0.03125 is
    // exactly 312.5 ten-thousandths and goes to even 312, while 0.09375 is 937.5 and goes to 938.
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1.5, 15000},
        {-2.8284, -28284},
        {0.00004, 0},
        {5e-324, 0},
        // Exact ties (odd multiples of 1/32) go to the even neighbour.
        {0.03125, 312},
        {0.09375, 938},
        {-0.03125, -312},
        // The double 0.00005 lies just above the tie and 0.00035 just below;
        // multiplying by 10000 in double would turn both into ties.
        {0.00005, 1},
        {0.00035, 3},
        // Beyond 53 bits of ten-thousandths, where value * 10000.0 rounds.
        {120928685336916.98, 1209286853369169844},
        {922337203685477.5, 9223372036854775000},
        {-922337203685477.5, -9223372036854775000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FixedDecimal::FromDouble(c.value).raw(), c.raw);
    }
}

// 922337203685477.625 × 10000 = 9223372036854776250, which is above kMax (…5807), and its negative
// is below kMin, so both must fault even though the doubles themselves are finite.
TEST(FixedDecimalFromDouble, FailsOutsideTheRangeAndForNonNumbers) {
    // +-922337203685477.625 are the doubles next to the range's ends; their
    // exact values round to ten-thousandths beyond it (scaling in double
    // would have pulled the negative one back into range).
    const double values[] = {922337203685477.625, -922337203685477.625, 1e20, -1e300,
                             std::numeric_limits<double>::max(), kInf, -kInf, kNaN};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FaultOf([&] { FixedDecimal::FromDouble(value); }), Fault::ValueOutOfRange);
    }
}

// Every sum and difference lands exactly on an end or one step past it: kMax - 1 plus 1 is kMax,
// but kMax plus 1 faults. 0 - kMin faults because +2^63 is one more than kMax holds, while kMin -
// kMin is 0.
TEST(FixedDecimalArithmetic, AddAndSubtractAreExactUpToTheRangeEnds) {
    EXPECT_EQ((Raw(kMax - 1) + Raw(1)).raw(), kMax);
    EXPECT_EQ((Raw(kMin + 1) + Raw(-1)).raw(), kMin);
    EXPECT_EQ((Raw(-1) - Raw(kMax)).raw(), kMin);
    EXPECT_EQ((Raw(kMin) - Raw(kMin)).raw(), 0);
    EXPECT_EQ((Raw(28284) - Raw(30000)).raw(), -1716);

    EXPECT_EQ(FaultOf([] { Raw(kMax) + Raw(1); }), Fault::ResultOutOfRange);
    EXPECT_EQ(FaultOf([] { Raw(kMin) + Raw(-1); }), Fault::ResultOutOfRange);
    EXPECT_EQ(FaultOf([] { Raw(kMin) - Raw(1); }), Fault::ResultOutOfRange);
    EXPECT_EQ(FaultOf([] { Raw(0) - Raw(kMin); }), Fault::ResultOutOfRange);
    EXPECT_EQ(FaultOf([] { Raw(kMax) - Raw(-1); }), Fault::ResultOutOfRange);
}

// The product of two raw counts is divided by 10000 and rounded. For 3 × 5000 = 15000, that gives
// 1.5 ten-thousandths, which goes to even 2. For 7 × 7000 = 49000, that gives 4.9, which rounds up
// to 5. For kMin × -5000 = -2^63 × -0.5, that gives 2^62 = 4611686018427387904, exactly.
TEST(FixedDecimalArithmetic, ProductRoundsToNearestTenThousandthTiesToEven) {
    struct Case {
        std::int64_t lhs, rhs, product;
    };
    const Case cases[] = {
        {15000, 15000, 22500},           // 1.5 * 1.5
        {1, 5000, 0},                    // 0.00005: tie, to even 0
        {3, 5000, 2},                    // 0.00015: tie, to even 0.0002
        {-3, 5000, -2},                  // ties to even on both sides of zero
        {1, 1, 0},                       // 0.00000001
        {7, 7000, 5},                    // 0.00049 rounds up
        {303700049997, 303700049997, 9223372036818029970},    // b·b still fits
        {-303700049997, 303700049997, -9223372036818029970},
        {kMax, 10000, kMax},
        {kMin, 10000, kMin},
        {kMin, -5000, 4611686018427387904},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lhs << " * " << c.rhs);
        EXPECT_EQ((Raw(c.lhs) * Raw(c.rhs)).raw(), c.product);
    }
}

// Each scaled product is beyond the int64 range; kMin × -10000 is -kMin, one past kMax.
TEST(FixedDecimalArithmetic, ProductFailsBeyondTheRange) {
    struct Case {
        std::int64_t lhs, rhs;
    };
    const Case cases[] = {
        {303700049998, 303700049998},   // 30,370,004.9998 squared
        {-303700049998, 303700049998},
        {kMin, -10000},                 // -(least value)
        {kMax, kMax},
        {kMin, kMin},
        {1000000000000, 1000000000000},  // 100,000,000 * 100,000,000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lhs << " * " << c.rhs);
        EXPECT_EQ(FaultOf([&] { Raw(c.lhs) * Raw(c.rhs); }), Fault::ResultOutOfRange);
    }
}

// An int16 factor is not scaled: raw 2305843009213693951 × 4 = 9223372036854775804 still fits, and
// one more raw step gives 2^63, which faults. Likewise -28284 × -32768 = 926810112.
TEST(FixedDecimalArithmetic, ProductWithSmallIntegerIsExactAndChecked) {
    // A quarter of the range is what 4·a may span.
    EXPECT_EQ((Raw(2305843009213693951) * std::int16_t{4}).raw(), 9223372036854775804);
    EXPECT_EQ((Raw(-2305843009213693952) * std::int16_t{4}).raw(), kMin);
    EXPECT_EQ((Raw(-28284) * std::int16_t{-32768}).raw(), 926810112);
    EXPECT_EQ((Raw(kMax) * std::int16_t{-1}).raw(), -kMax);
    EXPECT_EQ(FaultOf([] { Raw(2305843009213693952) * std::int16_t{4}; }), Fault::ResultOutOfRange);
    EXPECT_EQ(FaultOf([] { Raw(-2305843009213693953) * std::int16_t{4}; }), Fault::ResultOutOfRange);
    EXPECT_EQ(FaultOf([] { Raw(kMin) * std::int16_t{-1}; }), Fault::ResultOutOfRange);
    EXPECT_EQ(FaultOf([] { Raw(kMax) * std::int16_t{2}; }), Fault::ResultOutOfRange);
}

TEST(FixedDecimalToDouble, GivesTheNearestDouble) {
    struct Case {
        std::int64_t raw;
        double value;
    };
    const Case cases[] = {
        {0, 0.0},
        {1, 0.0001},
        {-28284, -2.8284},
        {607400099994, 60740009.9994},
        {kMax, 922337203685477.625},
        {kMin, -922337203685477.625},
        // Above 2^53 converting the count first would round twice.
        {4364700730545789091, 436470073054578.94},
        {6426932625873175974, 642693262587317.6},
        {-2465472999760127277, -246547299976012.72},
        // Between 2^53 and 2^60 as well.
        {159374444711811914, 15937444471181.191},
        {678684064717157542, 67868406471715.76},
        // Exactly halfway between two doubles: to the even one; just above: up.
        {5629499534213120625, 562949953421312.0},
        {5629499534213121875, 562949953421312.25},
        {5629499534213120626, 562949953421312.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Raw(c.raw).ToDouble(), c.value);
    }
}

TEST(FixedDecimalCompareWith, ComparesWithTheExactValueOfTheDouble) {
    struct Case {
        std::int64_t raw;
        double value;
        int sign;  // of raw/10000 - value
    };
    const Case cases[] = {
        {0, 0.0, 0},
        {0, -0.0, 0},
        {-1, 0.0, -1},
        {1, 0.0, 1},
        {5000, 0.5, 0},
        {1, 0.0001, -1},  // the double 0.0001 lies just above a ten-thousandth
        {3, 0.00035, -1},
        {4, 0.00035, 1},
        {0, 5e-324, -1},
        {0, -5e-324, 1},
        {kMax, 922337203685477.625, -1},
        {kMax, 922337203685477.5, 1},
        {kMin, -922337203685477.625, 1},
        {kMax, 1e300, -1},
        {kMin, -1e300, 1},
        {kMax, kInf, -1},
        {kMin, -kInf, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raw << " vs " << c.value);
        const int result = Raw(c.raw).CompareWith(c.value);
        // Folds whatever int CompareWith returns into -1, 0 or 1 before comparing with the
        // expected sign.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

// A NaN input faults with ValueOutOfRange instead of giving a sign.
TEST(FixedDecimalCompareWith, NaNHasNoPlaceInTheOrderAndFails) {
    EXPECT_EQ(FaultOf([] { Raw(0).CompareWith(kNaN); }), Fault::ValueOutOfRange);
}

}  // namespace
