#pragma once
// a·x² + b·x + c = 0 in fixed-point decimal; the two decimals are 64-bit float
// quotients of the fraction parts.
#include "../app/fixed_decimal.h"

namespace quadratic {

enum class Verdict { Roots, ZeroLeadingCoefficient, NoRealRoot };

struct Roots {
    Verdict verdict = Verdict::NoRealRoot;
    double first = 0;                       // L5: (nb + m) / (2a)
    double second = 0;                      // L6: (nb - m) / (2a)
    forms::FixedDecimal firstNumerator;     // L1: nb + m
    forms::FixedDecimal denominator;        // L2 and L4: 2a
    forms::FixedDecimal secondNumerator;    // L3: nb - m
};

// Throws forms::RuntimeFault(ResultOutOfRange) where a step leaves the
// fixed-point range (4a, (4a)c, b·b, b·b - t); those come before the tests.
Roots Solve(forms::FixedDecimal a, forms::FixedDecimal b, forms::FixedDecimal c);

}  // namespace quadratic
