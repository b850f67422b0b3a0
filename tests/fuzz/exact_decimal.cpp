/*
 * Turns doubles and counts of ten-thousandths into a digit-string decimal, then compares, rounds
 * and prints these values. Every producer ends with Normalize. Normalize keeps integer free of
 * leading zeros and fraction free of trailing zeros, and it never leaves zero negative.
 * CompareMagnitudes relies on this to order integer parts by length first and fractions as plain
 * strings.
 */
#include "tests/fuzz/exact_decimal.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Normalize(ExactDecimal& value) {
    const std::size_t first = value.integer.find_first_not_of('0');
    // An all-zero integer part such as "000" is erased completely, leaving it empty rather than
    // "0".
    value.integer.erase(0, first == std::string::npos ? value.integer.size() : first);
    const std::size_t last = value.fraction.find_last_not_of('0');
    value.fraction.erase(last == std::string::npos ? 0 : last + 1);
    // −0.0 prints with a minus sign, so without this line a zero would compare below zero.
    if (value.integer.empty() && value.fraction.empty()) value.negative = false;
}

// Magnitudes: integer parts by length then digits; fractions, free of
// trailing zeros, digit by digit.
int CompareMagnitudes(const ExactDecimal& lhs, const ExactDecimal& rhs) {
    if (lhs.integer.size() != rhs.integer.size()) return lhs.integer.size() < rhs.integer.size() ? -1 : 1;
    if (const int order = lhs.integer.compare(rhs.integer); order != 0) return order;
    // Fractions compare as strings: "5" against "25" ranks 0.5 above 0.25. A shorter prefix such
    // as "5" against "51" ranks lower, which is right because trailing zeros never occur.
    return lhs.fraction.compare(rhs.fraction);
}

}  // namespace

ExactDecimal ExactDecimalOf(double value) {
    // The least subnormal has 1074 decimals; the largest double 309 digits.
    std::vector<char> buffer(1500);
    std::snprintf(buffer.data(), buffer.size(), "%.1100f", value);
    const std::string text(buffer.data());
    ExactDecimal result;
    std::size_t pos = 0;
    if (text[0] == '-') {
        result.negative = true;
        pos = 1;
    }
    const std::size_t point = text.find('.');
    // %f with a nonzero precision always writes a point, so point is never npos here.
    result.integer = text.substr(pos, point - pos);
    result.fraction = text.substr(point + 1);
    Normalize(result);
    return result;
}

ExactDecimal ExactDecimalOfTenThousandths(Int128 count) {
    ExactDecimal result;
    result.negative = count < 0;
    std::string digits = ToString(count);
    // Drops the leading sign character from a negative count's text.
    if (result.negative) digits.erase(0, 1);
    // Pads to at least five digits so that at least one integer digit remains. 7 becomes "00007",
    // split into "0" and "0007", which normalizes to "" and "0007".
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    result.integer = digits.substr(0, digits.size() - 4);
    result.fraction = digits.substr(digits.size() - 4);
    Normalize(result);
    return result;
}

int Compare(const ExactDecimal& lhs, const ExactDecimal& rhs) {
    if (lhs.negative != rhs.negative) return lhs.negative ? -1 : 1;
    const int magnitudes = CompareMagnitudes(lhs, rhs);
    return lhs.negative ? -magnitudes : magnitudes;
}

std::optional<Int128> NearestTenThousandths(const ExactDecimal& value) {
    // 31 or more integer digits are refused. With 30 digits, the count times 10⁴ stays below 10³⁴,
    // far under 2¹²⁷.
    if (value.integer.size() > 30) return std::nullopt;
    Int128 count = 0;
    for (const char digit : value.integer) count = count * 10 + (digit - '0');
    // Takes exactly four fraction digits, padding with zeros, so 1.5 gives 15000.
    for (std::size_t i = 0; i < 4; ++i) count = count * 10 + (i < value.fraction.size() ? value.fraction[i] - '0' : 0);
    // The fifth decimal and whether anything follows it decide the rounding.
    const int fifth = value.fraction.size() > 4 ? value.fraction[4] - '0' : 0;
    const bool more = value.fraction.size() > 5;
    // Ties go to even, judged on the magnitude before the sign is applied. 0.00005 has count 0,
    // fifth digit 5 and nothing after, so it stays 0. 0.00015 has odd count 1 and becomes 2.
    if (fifth > 5 || (fifth == 5 && (more || count % 2 != 0))) ++count;
    return value.negative ? -count : count;
}

double NearestDouble(const ExactDecimal& value) {
    const std::string text = ToString(value);
    // strtod reads the plain decimal text that ToString builds.
    return std::strtod(text.c_str(), nullptr);
}

std::string ToString(const ExactDecimal& value) {
    std::string text = value.negative ? "-" : "";
    // An empty integer part prints as "0", so zero prints as "0" and one half as "0.5".
    text += value.integer.empty() ? "0" : value.integer;
    if (!value.fraction.empty()) text += "." + value.fraction;
    return text;
}
