#pragma once
// Two linear equations a1·x + b1·y = c1, a2·x + b2·y = c2 with 32-bit float
// coefficients, solved by Cramer's rule in 64-bit floating point.

namespace linear {

struct Coefficients {
    float a1, b1, c1, a2, b2, c2;
};

enum class Verdict { OneSolution, InfinitelyMany, NoSolution };

// The six shown values, each rounded to a 32-bit float; only meaningful for
// OneSolution. Named after the labels that show them.
struct Solution {
    Verdict verdict = Verdict::NoSolution;
    float x = 0;             // Label10
    float y = 0;             // Label11
    float xNumerator = 0;    // Label13: c2·b1 - b2·c1
    float xDenominator = 0;  // Label14: a2·b1 - b2·a1
    float yNumerator = 0;    // Label15: c2·a1 - a2·c1
    float yDenominator = 0;  // Label16: b2·a1 - a2·b1
};

// Throws numeric::RuntimeFault(ResultOutOfRange) when any of the six values of a
// one-solution system lies beyond the 32-bit float range.
Solution Solve(const Coefficients& k);

}  // namespace linear
