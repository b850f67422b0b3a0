#include "app/numeric/fixed_decimal.h"

#include <bit>
#include <cmath>
#include <limits>

#include "app/numeric/runtime_fault.h"

namespace numeric {
namespace {

// Exact intermediate results (a product of two raw values, a double's value
// times 10000) need more than 64 bits.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr std::int64_t kScale = 10000;
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
// The magnitude of the least raw value, 2^63, which has no positive twin.
constexpr UInt128 kMinRawMagnitude = UInt128{1} << 63;

[[noreturn]] void Fail(Fault kind) { throw RuntimeFault(kind); }

// A finite double as significand * 2^exponent with an integer significand.
struct BinaryParts {
    bool negative;
    std::uint64_t significand;  // below 2^53
    int exponent;
};

BinaryParts Decompose(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) return {negative, fraction, -1074};  // subnormal or zero
    return {negative, fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// magnitude / 2^shift rounded to the nearest integer, ties to even.
UInt128 ShiftRightRounded(UInt128 magnitude, int shift) {
    if (shift <= 0) return magnitude;
    if (shift >= 127) return 0;  // magnitude is far below 2^126 wherever this is used
    const UInt128 quotient = magnitude >> shift;
    const UInt128 rest = magnitude & ((UInt128{1} << shift) - 1);
    const UInt128 half = UInt128{1} << (shift - 1);
    if (rest > half || (rest == half && (quotient & 1) != 0)) return quotient + 1;
    return quotient;
}

// magnitude / 10000 rounded to the nearest integer, ties to even.
UInt128 DivideByScaleRounded(UInt128 magnitude) {
    const UInt128 quotient = magnitude / kScale;
    const UInt128 rest = magnitude % kScale;
    const UInt128 half = kScale / 2;
    if (rest > half || (rest == half && (quotient & 1) != 0)) return quotient + 1;
    return quotient;
}

// A signed magnitude as a raw value, or the fault when it leaves the range.
std::int64_t ToRaw(bool negative, UInt128 magnitude, Fault fault) {
    if (negative) {
        if (magnitude > kMinRawMagnitude) Fail(fault);
        if (magnitude == kMinRawMagnitude) return std::numeric_limits<std::int64_t>::min();
        return -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > static_cast<UInt128>(kMaxRaw)) Fail(fault);
    return static_cast<std::int64_t>(magnitude);
}

std::int64_t ToRaw(Int128 value, Fault fault) {
    const bool negative = value < 0;
    const UInt128 magnitude = negative ? UInt128{0} - static_cast<UInt128>(value) : static_cast<UInt128>(value);
    return ToRaw(negative, magnitude, fault);
}

UInt128 Magnitude(std::int64_t raw) {
    const auto bits = static_cast<std::uint64_t>(raw);
    return raw < 0 ? UInt128{~bits + 1} : UInt128{bits};
}

int BitLength(UInt128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// Nearest double to magnitude / 10000 for magnitudes of 2^53 and more, where
// converting first and dividing after would round twice.
double LargeMagnitudeToDouble(std::uint64_t magnitude) {
    const UInt128 scaled = UInt128{magnitude} << 64;
    const UInt128 quotient = scaled / kScale;  // at least 2^103: ample bits
    const bool inexact = scaled % kScale != 0;
    const int drop = BitLength(quotient) - 53;
    UInt128 kept = quotient >> drop;
    const UInt128 rest = quotient & ((UInt128{1} << drop) - 1);
    const UInt128 half = UInt128{1} << (drop - 1);
    if (rest > half || (rest == half && (inexact || (kept & 1) != 0))) ++kept;
    return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(kept)), drop - 64);
}

}  // namespace

FixedDecimal FixedDecimal::FromDouble(double value) {
    if (!std::isfinite(value)) Fail(Fault::ValueOutOfRange);
    const BinaryParts parts = Decompose(value);
    // From 2^51 up every double lies beyond the range; below it the scaling
    // by a power of two is always a right shift.
    if (parts.exponent >= -1) Fail(Fault::ValueOutOfRange);
    const UInt128 scaled = UInt128{parts.significand} * kScale;
    const UInt128 magnitude = ShiftRightRounded(scaled, -parts.exponent);
    return FixedDecimal(ToRaw(parts.negative, magnitude, Fault::ValueOutOfRange));
}

double FixedDecimal::ToDouble() const {
    const UInt128 magnitude = Magnitude(raw_);
    double result = 0;
    if (magnitude < (UInt128{1} << 53)) {
        // Both operands are exact, so the one division rounds once.
        result = static_cast<double>(static_cast<std::uint64_t>(magnitude)) / static_cast<double>(kScale);
    } else {
        result = LargeMagnitudeToDouble(static_cast<std::uint64_t>(magnitude));
    }
    return raw_ < 0 ? -result : result;
}

// Exact: raw / 10000 against the double's exact value. A NaN has no place in
// the order, so comparing with it fails like converting it does
// (ValueOutOfRange) instead of inventing an answer.
int FixedDecimal::CompareWith(double value) const {
    if (std::isnan(value)) Fail(Fault::ValueOutOfRange);
    if (std::isinf(value)) return value > 0 ? -1 : 1;
    const BinaryParts parts = Decompose(value);
    if (parts.exponent >= -1) return parts.negative ? 1 : -1;  // 2^51 or more: beyond the whole range
    // Compare raw with m * 10000 / 2^s, where m is the signed significand.
    const Int128 signedSignificand = parts.negative ? -Int128{static_cast<std::int64_t>(parts.significand)}
                                                    : Int128{static_cast<std::int64_t>(parts.significand)};
    const Int128 scaled = signedSignificand * kScale;  // below 2^67 in magnitude
    const int shift = -parts.exponent;                 // at least 2
    Int128 floorPart = 0;
    bool hasFraction = false;
    if (shift > 100) {
        floorPart = scaled < 0 ? -1 : 0;
        hasFraction = scaled != 0;
    } else {
        floorPart = scaled >> shift;  // arithmetic shift: the floor
        hasFraction = (static_cast<UInt128>(scaled) & ((UInt128{1} << shift) - 1)) != 0;
    }
    const Int128 raw = raw_;
    if (raw < floorPart) return -1;
    if (raw > floorPart) return 1;
    return hasFraction ? -1 : 0;
}

FixedDecimal operator+(FixedDecimal lhs, FixedDecimal rhs) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(lhs.raw_, rhs.raw_, &sum)) Fail(Fault::ResultOutOfRange);
    return FixedDecimal(sum);
}

FixedDecimal operator-(FixedDecimal lhs, FixedDecimal rhs) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(lhs.raw_, rhs.raw_, &difference)) Fail(Fault::ResultOutOfRange);
    return FixedDecimal(difference);
}

FixedDecimal operator*(FixedDecimal lhs, FixedDecimal rhs) {
    const bool negative = (lhs.raw_ < 0) != (rhs.raw_ < 0);
    const UInt128 product = Magnitude(lhs.raw_) * Magnitude(rhs.raw_);  // at most 2^126
    return FixedDecimal(ToRaw(negative, DivideByScaleRounded(product), Fault::ResultOutOfRange));
}

FixedDecimal operator*(FixedDecimal lhs, std::int16_t rhs) {
    return FixedDecimal(ToRaw(Int128{lhs.raw_} * rhs, Fault::ResultOutOfRange));
}

}  // namespace numeric
