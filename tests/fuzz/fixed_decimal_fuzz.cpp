// Every fixed-point operation against the same operation done exactly: sums,
// differences and products in 128 bits (products rounded half to even by
// floor division), conversions from and to doubles and comparisons through
// the doubles' exact decimal expansions. In range the results must be equal;
// out of it the operation must fail with the right fault, and only then.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/numeric/fixed_decimal.h"
#include "app/numeric/runtime_fault.h"
#include "tests/fuzz/exact_decimal.h"
#include "tests/fuzz/fixed_shapes.h"
#include "tests/fuzz/oracle.h"

namespace {

using numeric::Fault;
using numeric::FixedDecimal;

// True when an exact result fits the raw signed 64-bit count; any result outside must have failed.
bool InRange(Int128 value) {
    return value >= std::numeric_limits<std::int64_t>::min() && value <= std::numeric_limits<std::int64_t>::max();
}

// value / 10000, the nearest integer, ties to even.
Int128 DivideByScaleHalfEven(Int128 value) {
    // C++ division truncates toward zero, so a negative value leaves a negative remainder. Moving
    // it up by one divisor turns the pair into floor division. For example, −15000 gives −1 and
    // −5000, then −2 and 5000: a tie on an even quotient, so −1.5 rounds to −2.
    Int128 quotient = value / 10000;
    Int128 remainder = value % 10000;
    if (remainder < 0) {  // make it the floor
        remainder += 10000;
        quotient -= 1;
    }
    // More than half rounds up. Exactly half rounds up only from an odd quotient, so 25000 gives 2
    // and 35000 gives 4.
    if (remainder > 5000 || (remainder == 5000 && (quotient & 1) != 0)) ++quotient;
    return quotient;
}

template <typename Operation>
void CheckAgainstExact(const char* name, Operation operation, std::optional<Int128> exact, Fault outOfRange,
                       const std::string& operands) {
    // Stays empty unless the operation threw a RuntimeFault; any other exception propagates.
    std::optional<Fault> fault;
    std::int64_t result = 0;
    try {
        result = operation().raw();
    } catch (const numeric::RuntimeFault& caught) {
        fault = caught.kind();
    }
    const std::string context = std::string(name) + " of " + operands;
    // There may be no exact value (a NaN or infinite double, or a decimal too long for Int128) or
    // one beyond 64 bits. Either way the operation must have thrown exactly outOfRange, and a
    // normal return fails the check.
    if (!exact || !InRange(*exact)) {
        REQUIRE(fault == outOfRange, context + ": a result beyond the range did not fail as it should");
        return;
    }
    REQUIRE(!fault, context + " failed, but its exact result " + ToString(*exact) + " is in range");
    REQUIRE(result == *exact, context + " gave " + ToString(Int128{result}) + ", exactly it is " + ToString(*exact));
}

void CheckArithmetic(std::int64_t lhsRaw, std::int64_t rhsRaw, std::int16_t factor) {
    // Operands are raw counts of ten-thousandths, where 10000 is one, so the references below work
    // on the raw values directly.
    const FixedDecimal lhs = FixedDecimal::FromRaw(lhsRaw);
    const FixedDecimal rhs = FixedDecimal::FromRaw(rhsRaw);
    const std::string operands = ToString(Int128{lhsRaw}) + " and " + ToString(Int128{rhsRaw});
    const Fault fault = Fault::ResultOutOfRange;
    // Sums and differences of two 64-bit counts fit easily in Int128, so the reference never
    // overflows.
    CheckAgainstExact("sum", [&] { return lhs + rhs; }, Int128{lhsRaw} + rhsRaw, fault, operands);
    CheckAgainstExact("difference", [&] { return lhs - rhs; }, Int128{lhsRaw} - rhsRaw, fault, operands);
    // The raw product carries the scale twice, so it is divided by 10000 once. For 1.5 × 2.5,
    // 15000 × 25000 = 375000000 becomes 37500, which is 3.75.
    CheckAgainstExact("product", [&] { return lhs * rhs; }, DivideByScaleHalfEven(Int128{lhsRaw} * rhsRaw), fault,
                      operands);
    // An integer factor carries no scale, so the raw count is multiplied with no rounding.
    CheckAgainstExact("product with a 16-bit integer", [&] { return lhs * factor; }, Int128{lhsRaw} * factor, fault,
                      ToString(Int128{lhsRaw}) + " and " + std::to_string(factor));
}

void CheckFromDouble(double value) {
    std::optional<Int128> nearest;  // nothing for NaN and the infinities
    // A finite double too large for Int128 also yields nothing and must then fail like any value
    // out of range.
    if (std::isfinite(value)) nearest = NearestTenThousandths(ExactDecimalOf(value));
    CheckAgainstExact("conversion", [&] { return FixedDecimal::FromDouble(value); }, nearest,
                      Fault::ValueOutOfRange, ToString(value));
}

// Both comparisons only need to agree in sign, so each is folded to −1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }

void CheckDoubleRelations(std::int64_t raw, double value) {
    const FixedDecimal fixed = FixedDecimal::FromRaw(raw);
    const ExactDecimal exact = ExactDecimalOfTenThousandths(raw);
    const std::string context = ToString(exact) + " and " + ToString(value);

    const double converted = fixed.ToDouble();
    const double nearest = NearestDouble(exact);
    REQUIRE(converted == nearest, "to a double, " + ToString(exact) + " gave " + ToString(converted) +
                                      ", the nearest double is " + ToString(nearest));

    std::optional<int> comparison;
    try {
        comparison = Sign(fixed.CompareWith(value));
    } catch (const numeric::RuntimeFault& caught) {
        // Only ValueOutOfRange may be thrown, and it leaves comparison empty.
        REQUIRE(caught.kind() == Fault::ValueOutOfRange, "comparison of " + context + " failed oddly");
    }
    if (std::isnan(value)) {
        // A comparison with NaN must have failed rather than answered.
        REQUIRE(!comparison, "comparison with NaN answered for " + context);
        return;
    }
    // Infinities lie beyond every finite count: +∞ makes the fixed value smaller (−1) and −∞ makes
    // it larger (1). Finite values compare through both exact expansions.
    const int expected = std::isinf(value) ? (value > 0 ? -1 : 1) : Compare(exact, ExactDecimalOf(value));
    // After a fault on a non-NaN value, comparison is empty and never equals a sign, so the check
    // fails.
    REQUIRE(comparison == Sign(expected), "comparison of " + context + " gave " +
                                              (comparison ? std::to_string(*comparison) : "a fault"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The operands are read in a fixed order, so equal byte strings give equal inputs.
    ByteReader input(data, size);
    const std::int64_t lhs = TakeFixedCount(input);
    const std::int64_t rhs = TakeFixedCount(input);
    const auto factor = input.Take<std::int16_t>();
    const double value = TakeFixedDouble(input);

    CheckArithmetic(lhs, rhs, factor);
    CheckFromDouble(value);
    // lhs is used again as the raw count compared with value, so one input drives both the
    // arithmetic and the relation checks.
    CheckDoubleRelations(lhs, value);
    return 0;
}
