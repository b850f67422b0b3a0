#pragma once
// Fixed-point decimal: a signed 64-bit count of ten-thousandths, from
// -922,337,203,685,477.5808 to 922,337,203,685,477.5807. Every operation is
// checked: a result out of range throws RuntimeFault, it never wraps.
#include <cstdint>

namespace numeric {

class FixedDecimal {
public:
    constexpr FixedDecimal() = default;
    static constexpr FixedDecimal FromRaw(std::int64_t tenThousandths) { return FixedDecimal(tenThousandths); }
    static constexpr FixedDecimal FromInt16(std::int16_t value) { return FixedDecimal(std::int64_t{value} * 10000); }
    // Nearest ten-thousandth of the exact value of `value` (ties to even);
    // throws ValueOutOfRange when that lies outside the range, or for NaN.
    static FixedDecimal FromDouble(double value);

    constexpr std::int64_t raw() const { return raw_; }
    // The 64-bit float nearest to the value.
    double ToDouble() const;
    // Negative, zero or positive as the value is below, equal to or above `value`.
    int CompareWith(double value) const;

    // The arithmetic throws ResultOutOfRange when the result leaves the range.
    friend FixedDecimal operator+(FixedDecimal lhs, FixedDecimal rhs);
    friend FixedDecimal operator-(FixedDecimal lhs, FixedDecimal rhs);
    // Product rounded to the nearest ten-thousandth (ties to even).
    friend FixedDecimal operator*(FixedDecimal lhs, FixedDecimal rhs);
    // Exact product with a 16-bit integer.
    friend FixedDecimal operator*(FixedDecimal lhs, std::int16_t rhs);

    friend constexpr bool operator==(FixedDecimal, FixedDecimal) = default;

private:
    constexpr explicit FixedDecimal(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

}  // namespace numeric
