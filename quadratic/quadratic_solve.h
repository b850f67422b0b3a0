#pragma once
// a·x² + b·x + c = 0 in fixed-point decimal; the two decimals are 64-bit float
// quotients of the fraction parts.
#include "app/numeric/fixed_decimal.h"

namespace quadratic {

enum class Verdict { Roots, ZeroLeadingCoefficient, NoRealRoot };

struct Roots {
    Verdict verdict = Verdict::NoRealRoot;
    double first = 0;                       // L5: (nb + m) / (2a)
    double second = 0;                      // L6: (nb - m) / (2a)
    numeric::FixedDecimal firstNumerator;     // L1: nb + m
    numeric::FixedDecimal denominator;        // L2 and L4: 2a
    numeric::FixedDecimal secondNumerator;    // L3: nb - m
};

// Throws numeric::RuntimeFault(ResultOutOfRange) where a step leaves the
// fixed-point range (4a, (4a)c, b·b, b·b - t); those come before the tests.
Roots Solve(numeric::FixedDecimal a, numeric::FixedDecimal b, numeric::FixedDecimal c);

}  // namespace quadratic
