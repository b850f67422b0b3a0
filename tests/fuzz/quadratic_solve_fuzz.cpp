// Any three fixed-point coefficients through the quadratic solve, against the
// steps recomputed exactly in 128 bits: it must fail exactly when 4a, (4a)c,
// b·b or b·b - t leaves the range, decide a = 0 before disc < 0 otherwise,
// and for roots give the fraction parts -b ± m over 2a (m the root of disc
// held to four decimals) whose 64-bit quotients are its decimals.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/numeric/runtime_fault.h"
#include "quadratic/quadratic_solve.h"
#include "tests/fuzz/exact_decimal.h"
#include "tests/fuzz/fixed_shapes.h"
#include "tests/fuzz/oracle.h"

namespace {

using numeric::FixedDecimal;
using quadratic::Verdict;

// Whether an exact step fits the 64-bit raw counts that the solve works in.
bool InRange(Int128 value) {
    return value >= std::numeric_limits<std::int64_t>::min() && value <= std::numeric_limits<std::int64_t>::max();
}

// A product of two counts of ten-thousandths, back in ten-thousandths, the
// nearest count, ties to even.
Int128 ScaledProduct(Int128 lhs, Int128 rhs) {
    const Int128 product = lhs * rhs;
    // C++ division truncates toward zero, so a negative remainder is moved into 0..9999 by taking
    // one off the quotient. Example: -15000 gives -1 and -5000, corrected to -2 and 5000; the tie
    // then stays on the even -2.
    Int128 quotient = product / 10000;
    Int128 remainder = product % 10000;
    if (remainder < 0) {
        remainder += 10000;
        quotient -= 1;
    }
    if (remainder > 5000 || (remainder == 5000 && (quotient & 1) != 0)) ++quotient;
    return quotient;
}

// inRange is false as soon as any step leaves the 64-bit range; disc means something only when it
// is true.
struct ExactSteps {
    bool inRange = false;
    Int128 disc = 0;
};

// Recomputes the steps in 128 bits, in the solve's order, stopping at the first one out of range:
// 4a, then t = (4a)c rescaled, then b·b rescaled, then disc = b·b - t. With a = 0, t is 0 and disc
// is just b·b.
ExactSteps Steps(std::int64_t a, std::int64_t b, std::int64_t c) {
    ExactSteps steps;
    const Int128 fourA = Int128{a} * 4;
    if (!InRange(fourA)) return steps;
    const Int128 t = ScaledProduct(fourA, c);
    if (!InRange(t)) return steps;
    const Int128 bb = ScaledProduct(b, b);
    if (!InRange(bb)) return steps;
    steps.disc = bb - t;
    steps.inRange = InRange(steps.disc);
    return steps;
}

double ToDouble(Int128 count) { return NearestDouble(ExactDecimalOfTenThousandths(count)); }

// Names a verdict for failure messages; "?" covers a value outside the three enumerators.
const char* Name(Verdict verdict) {
    switch (verdict) {
    case Verdict::Roots:
        return "roots";
    case Verdict::ZeroLeadingCoefficient:
        return "a = 0";
    case Verdict::NoRealRoot:
        return "no real root";
    }
    return "?";
}

void CheckRoots(const quadratic::Roots& roots, std::int64_t a, std::int64_t b, Int128 disc,
                const std::string& context) {
    // m is the double square root of disc, brought back to a count of ten-thousandths.
    const std::optional<Int128> m = NearestTenThousandths(ExactDecimalOf(std::sqrt(ToDouble(disc))));
    REQUIRE(m.has_value(), context + ": no root of the discriminant");
    // The three fixed-point results must equal these exact counts, in the order first numerator,
    // denominator, second numerator.
    const Int128 expected[3] = {-Int128{b} + *m, Int128{a} * 2, -Int128{b} - *m};
    const std::int64_t actual[3] = {roots.firstNumerator.raw(), roots.denominator.raw(), roots.secondNumerator.raw()};
    const char* names[3] = {"-b + m", "2a", "-b - m"};
    for (int i = 0; i < 3; ++i) {
        REQUIRE(actual[i] == expected[i], context + ": " + names[i] + " is " + ToString(Int128{actual[i]}) +
                                              ", exactly " + ToString(expected[i]));
    }
    // The roots must compare equal to the double quotients of those exact values.
    const double denominator = ToDouble(expected[1]);
    const double first = ToDouble(expected[0]) / denominator;
    const double second = ToDouble(expected[2]) / denominator;
    REQUIRE(roots.first == first, context + ": first root " + ToString(roots.first) + ", expected " + ToString(first));
    REQUIRE(roots.second == second,
            context + ": second root " + ToString(roots.second) + ", expected " + ToString(second));
    // A Roots verdict means a is nonzero; m is never negative, so -b + m ≥ -b - m, and dividing by
    // a positive 2a keeps that order.
    REQUIRE(a < 0 || roots.first >= roots.second, context + ": for a positive a the first root is the larger");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader input(data, size);
    const std::int64_t a = TakeFixedCount(input);
    const std::int64_t b = TakeFixedCount(input);
    const std::int64_t c = TakeFixedCount(input);
    const std::string context = "a, b, c = " + ToString(ExactDecimalOfTenThousandths(a)) + ", " +
                                ToString(ExactDecimalOfTenThousandths(b)) + ", " +
                                ToString(ExactDecimalOfTenThousandths(c));

    // Stays empty when Solve throws, which is what an out-of-range case must see.
    std::optional<quadratic::Roots> roots;
    try {
        roots = quadratic::Solve(FixedDecimal::FromRaw(a), FixedDecimal::FromRaw(b), FixedDecimal::FromRaw(c));
    } catch (const numeric::RuntimeFault& fault) {
        // Only a result-out-of-range fault is allowed here.
        REQUIRE(fault.kind() == numeric::Fault::ResultOutOfRange, context + ": failed with the wrong fault");
    }
    const ExactSteps steps = Steps(a, b, c);
    if (!steps.inRange) {
        REQUIRE(!roots, context + ": a step beyond the range did not fail");
        return 0;
    }
    REQUIRE(roots.has_value(), context + ": failed though every step is in range");
    // a = 0 is decided first; only then does a negative disc mean no real root.
    const Verdict expected = a == 0 ? Verdict::ZeroLeadingCoefficient
                             : steps.disc < 0 ? Verdict::NoRealRoot
                                              : Verdict::Roots;
    REQUIRE(roots->verdict == expected, context + ": decided " + Name(roots->verdict) + ", expected " + Name(expected));
    if (expected == Verdict::Roots) CheckRoots(*roots, a, b, steps.disc, context);
    return 0;
}
