#pragma once
// Exact decimal values, the reference the fixed-point checks compare with.
// They come from a different road than the code under test: glibc's printf
// writes every digit of a double's exact value, and strtod rounds a decimal
// correctly, so no binary decomposition is shared with the core.
#include <optional>
#include <string>

#include "tests/fuzz/oracle.h"

struct ExactDecimal {
    bool negative = false;  // never set for zero
    std::string integer;    // no leading zeros; empty for a zero integer part
    std::string fraction;   // no trailing zeros
};

// The exact value of a finite double.
ExactDecimal ExactDecimalOf(double value);
// The exact value of a count of ten-thousandths.
ExactDecimal ExactDecimalOfTenThousandths(Int128 count);

// Negative, zero or positive as lhs is below, equal to or above rhs.
int Compare(const ExactDecimal& lhs, const ExactDecimal& rhs);

// The nearest count of ten-thousandths, ties to even; nothing when it would
// not even fit in 128 bits.
std::optional<Int128> NearestTenThousandths(const ExactDecimal& value);

// The nearest double (the C library's correctly rounded strtod).
double NearestDouble(const ExactDecimal& value);

std::string ToString(const ExactDecimal& value);
