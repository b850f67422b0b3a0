#include "quadratic/quadratic_solve.h"

#include <cmath>

namespace quadratic {

using numeric::FixedDecimal;

Roots Solve(FixedDecimal a, FixedDecimal b, FixedDecimal c) {
    // Every range bound (4a, (4a)c, b·b, b·b - t) is met here, before either
    // test, exactly as the window's compute handler orders its steps.
    const FixedDecimal nb = FixedDecimal::FromInt16(0) - b;
    const FixedDecimal t = (a * std::int16_t{4}) * c;
    const FixedDecimal disc = b * b - t;

    Roots roots;
    if (a == FixedDecimal::FromInt16(0)) {
        roots.verdict = Verdict::ZeroLeadingCoefficient;
        return roots;
    }
    if (disc.CompareWith(0.0) < 0) {
        roots.verdict = Verdict::NoRealRoot;
        return roots;
    }

    // The root is held to four decimals like every other working value.
    const FixedDecimal m = FixedDecimal::FromDouble(std::sqrt(disc.ToDouble()));
    roots.verdict = Verdict::Roots;
    roots.firstNumerator = nb + m;
    roots.secondNumerator = nb - m;
    roots.denominator = a * std::int16_t{2};
    roots.first = roots.firstNumerator.ToDouble() / roots.denominator.ToDouble();
    roots.second = roots.secondNumerator.ToDouble() / roots.denominator.ToDouble();
    return roots;
}

}  // namespace quadratic
