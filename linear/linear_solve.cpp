#include "linear/linear_solve.h"

#include "app/numeric/number_text.h"

namespace linear {
namespace {

// A product of two 32-bit floats is exact in a double, so a difference of two
// such products is zero exactly when the products are equal: the decisions
// below are exact, with no tolerance.
double Determinant(float p, float q, float r, float s) {
    return static_cast<double>(p) * static_cast<double>(q) - static_cast<double>(r) * static_cast<double>(s);
}

// An equation 0·x + 0·y = c with c not zero has no solution of its own.
bool ReadsZeroIsNonzero(float a, float b, float c) { return a == 0 && b == 0 && c != 0; }

}  // namespace

Solution Solve(const Coefficients& k) {
    // The labels' values, named after the table the window shows them by.
    const double xNumerator = Determinant(k.c2, k.b1, k.b2, k.c1);
    const double xDenominator = Determinant(k.a2, k.b1, k.b2, k.a1);
    const double yNumerator = Determinant(k.c2, k.a1, k.a2, k.c1);
    const double yDenominator = Determinant(k.b2, k.a1, k.a2, k.b1);

    Solution solution;
    if (xDenominator == 0) {
        const bool consistent = xNumerator == 0 && yNumerator == 0 && !ReadsZeroIsNonzero(k.a1, k.b1, k.c1) &&
                                !ReadsZeroIsNonzero(k.a2, k.b2, k.c2);
        solution.verdict = consistent ? Verdict::InfinitelyMany : Verdict::NoSolution;
        return solution;
    }

    // Every value is rounded before any is handed back, so a value beyond the
    // 32-bit range leaves the caller with nothing half written.
    solution.verdict = Verdict::OneSolution;
    solution.x = numeric::RoundToSingle(xNumerator / xDenominator);
    solution.y = numeric::RoundToSingle(yNumerator / yDenominator);
    solution.xNumerator = numeric::RoundToSingle(xNumerator);
    solution.xDenominator = numeric::RoundToSingle(xDenominator);
    solution.yNumerator = numeric::RoundToSingle(yNumerator);
    solution.yDenominator = numeric::RoundToSingle(yDenominator);
    return solution;
}

}  // namespace linear
