// Any six 32-bit coefficients through the linear solve. The verdict must
// agree with exact rational arithmetic: each product of two floats is an
// integer below 2^48 times a power of two, so with the integer made odd two
// products are equal exactly when their parts are, and a determinant is zero
// exactly when its two products are equal. The shown values must be the
// window's formulas in 64-bit floating point rounded to 32 bits, or the solve
// must fail because one of them lies beyond the 32-bit range.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "app/numeric/runtime_fault.h"
#include "linear/linear_solve.h"
#include "tests/fuzz/oracle.h"

namespace {

using linear::Verdict;

// sign · odd · 2^exponent, or zero; one form for every value.
struct Dyadic {
    int sign = 0;
    std::uint64_t odd = 0;
    int exponent = 0;
    friend bool operator==(const Dyadic&, const Dyadic&) = default;
};

Dyadic ExactProduct(float lhs, float rhs) {
    const auto parts = [](float value, std::uint64_t& significand, int& exponent) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        const auto biased = static_cast<int>((bits >> 23) & 0xFF);
        significand = bits & 0x7FFFFF;
        if (biased == 0) {
            exponent = -149;  // subnormal or zero
        } else {
            significand |= 0x800000;
            exponent = biased - 150;
        }
        return (bits >> 31) != 0;
    };
    std::uint64_t lhsSignificand = 0, rhsSignificand = 0;
    int lhsExponent = 0, rhsExponent = 0;
    const bool negative = parts(lhs, lhsSignificand, lhsExponent) != parts(rhs, rhsSignificand, rhsExponent);
    Dyadic product;
    product.odd = lhsSignificand * rhsSignificand;
    if (product.odd == 0) return product;
    product.sign = negative ? -1 : 1;
    product.exponent = lhsExponent + rhsExponent;
    while (product.odd % 2 == 0) {
        product.odd /= 2;
        ++product.exponent;
    }
    return product;
}

// p·q - r·s == 0, exactly.
bool DeterminantIsZero(float p, float q, float r, float s) { return ExactProduct(p, q) == ExactProduct(r, s); }

// The system's nature from the ranks of its matrix and its augmented matrix.
Verdict ExactVerdict(const linear::Coefficients& k) {
    if (!DeterminantIsZero(k.a1, k.b2, k.a2, k.b1)) return Verdict::OneSolution;
    const bool noCoefficients = k.a1 == 0 && k.b1 == 0 && k.a2 == 0 && k.b2 == 0;
    // With rank 1 the system is consistent when every 2x2 minor of the
    // augmented matrix vanishes; with rank 0 when both right sides are 0.
    const bool consistent = noCoefficients ? k.c1 == 0 && k.c2 == 0
                                           : DeterminantIsZero(k.a1, k.c2, k.a2, k.c1) &&
                                                 DeterminantIsZero(k.b1, k.c2, k.b2, k.c1);
    return consistent ? Verdict::InfinitelyMany : Verdict::NoSolution;
}

std::string Describe(const linear::Coefficients& k) {
    return "a1=" + ToString(double{k.a1}) + " b1=" + ToString(double{k.b1}) + " c1=" + ToString(double{k.c1}) +
           " a2=" + ToString(double{k.a2}) + " b2=" + ToString(double{k.b2}) + " c2=" + ToString(double{k.c2});
}

const char* Name(Verdict verdict) {
    switch (verdict) {
    case Verdict::OneSolution:
        return "one solution";
    case Verdict::InfinitelyMany:
        return "infinitely many";
    case Verdict::NoSolution:
        return "no solution";
    }
    return "?";
}

// Same value and same sign of zero.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

void CheckShownValues(const linear::Coefficients& k, const std::optional<linear::Solution>& solution,
                      const std::string& context) {
    const double a1 = k.a1, b1 = k.b1, c1 = k.c1, a2 = k.a2, b2 = k.b2, c2 = k.c2;
    // The window's table: Label10, Label11, Label13, Label14, Label15, Label16.
    const double values[6] = {
        (c2 * b1 - b2 * c1) / (a2 * b1 - b2 * a1), (c2 * a1 - a2 * c1) / (b2 * a1 - a2 * b1),
        c2 * b1 - b2 * c1, a2 * b1 - b2 * a1, c2 * a1 - a2 * c1, b2 * a1 - a2 * b1,
    };
    bool beyondFloatRange = false;
    for (const double value : values) beyondFloatRange = beyondFloatRange || std::isinf(static_cast<float>(value));
    if (beyondFloatRange) {
        REQUIRE(!solution, context + ": a value beyond the 32-bit range was shown");
        return;
    }
    REQUIRE(solution.has_value(), context + ": failed though every value fits 32 bits");
    const float shown[6] = {solution->x,          solution->y,          solution->xNumerator,
                            solution->xDenominator, solution->yNumerator, solution->yDenominator};
    for (int i = 0; i < 6; ++i) {
        const float expected = static_cast<float>(values[i]);
        REQUIRE(Bits(shown[i]) == Bits(expected),
                context + ": value " + std::to_string(i) + " is " + ToString(double{shown[i]}) + ", expected " +
                    ToString(double{expected}));
    }
    REQUIRE(Bits(solution->xDenominator) == Bits(-solution->yDenominator),
            context + ": Label14 " + ToString(double{solution->xDenominator}) + " is not the negative of Label16 " +
                ToString(double{solution->yDenominator}));
}

// A coefficient as the user might type it: any float, a small whole number,
// or an earlier coefficient times a power of two (proportional rows).
float TakeCoefficient(ByteReader& input, const float* earlier, int count) {
    const auto shape = input.Take<std::uint8_t>();
    const auto bits = input.Take<std::uint32_t>();
    switch (shape % 4) {
    case 0:
        return std::bit_cast<float>(bits);
    case 1:
        return static_cast<float>(static_cast<std::int8_t>(bits));
    case 2:
        if (count == 0) return 0;
        return std::ldexp(earlier[(shape / 4) % count], static_cast<std::int8_t>(bits) % 24);
    default:  // near 1, so that products come close to each other
        return std::bit_cast<float>((bits & 0x807FFFFF) | ((127u + (shape / 4) % 8) << 23));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader input(data, size);
    float values[6];
    for (int i = 0; i < 6; ++i) {
        values[i] = TakeCoefficient(input, values, i);
        // The strict conversion never gives an infinity or a NaN.
        if (!std::isfinite(values[i])) return -1;
    }
    const linear::Coefficients k{values[0], values[1], values[2], values[3], values[4], values[5]};
    const std::string context = Describe(k);

    std::optional<linear::Solution> solution;
    try {
        solution = linear::Solve(k);
    } catch (const numeric::RuntimeFault& fault) {
        REQUIRE(fault.kind() == numeric::Fault::ResultOutOfRange, context + ": failed with the wrong fault");
    }
    const Verdict expected = ExactVerdict(k);
    if (solution) {
        REQUIRE(solution->verdict == expected,
                context + ": decided " + Name(solution->verdict) + ", exactly it has " + Name(expected));
    } else {
        REQUIRE(expected == Verdict::OneSolution, context + ": failed, but has " + std::string(Name(expected)));
    }
    if (expected == Verdict::OneSolution) CheckShownValues(k, solution, context);
    return 0;
}
