#include "app/numeric/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "app/numeric/runtime_fault.h"

namespace numeric {
namespace {

// ---- Text to number -------------------------------------------------------

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::size_t SkipBlanks(std::wstring_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

// A decimal number as written: value = digits * 10^(exponent - fractionDigits).
struct WrittenNumber {
    bool negative = false;
    std::string digits;  // integer and fraction digits, as typed
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
};

// Exponents beyond every floating-point range are all alike; capping keeps the
// arithmetic on them from overflowing whatever the text.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// Reads digits from pos into `digits`; returns the end.
std::size_t ReadDigits(std::wstring_view text, std::size_t pos, std::string& digits) {
    while (pos < text.size() && IsDigit(text[pos])) digits += static_cast<char>(text[pos++]);
    return pos;
}

// sign? (digits (point digits*)? | point digits) (('e'|'E') sign? digits)?
// starting at pos. An exponent counts only when complete, so "1e+" is the
// number 1 followed by text. Returns the end, or pos when no number begins.
std::size_t ScanNumber(std::wstring_view text, std::size_t pos, wchar_t point, WrittenNumber& number) {
    std::size_t cursor = pos;
    if (cursor < text.size() && (text[cursor] == L'+' || text[cursor] == L'-')) {
        number.negative = text[cursor] == L'-';
        ++cursor;
    }
    const std::size_t integerEnd = ReadDigits(text, cursor, number.digits);
    const bool hasInteger = integerEnd > cursor;
    cursor = integerEnd;
    if (cursor < text.size() && text[cursor] == point) {
        const std::size_t fractionEnd = ReadDigits(text, cursor + 1, number.digits);
        if (!hasInteger && fractionEnd == cursor + 1) return pos;  // a lone point
        number.fractionDigits = static_cast<std::int64_t>(fractionEnd - cursor - 1);
        cursor = fractionEnd;
    } else if (!hasInteger) {
        return pos;
    }

    if (cursor < text.size() && (text[cursor] == L'e' || text[cursor] == L'E')) {
        std::size_t exponentPos = cursor + 1;
        bool negativeExponent = false;
        if (exponentPos < text.size() && (text[exponentPos] == L'+' || text[exponentPos] == L'-')) {
            negativeExponent = text[exponentPos] == L'-';
            ++exponentPos;
        }
        std::int64_t exponent = 0;
        std::size_t exponentEnd = exponentPos;
        for (; exponentEnd < text.size() && IsDigit(text[exponentEnd]); ++exponentEnd) {
            exponent = std::min(kExponentCap, exponent * 10 + (text[exponentEnd] - L'0'));
        }
        if (exponentEnd > exponentPos) {
            number.exponent = negativeExponent ? -exponent : exponent;
            cursor = exponentEnd;
        }
    }
    return cursor;
}

template <typename Real>
struct Conversion {
    Real value;
    bool overflow;
};

// The nearest Real to the written number, rounded once, ties to even. A value
// too small for Real gives a zero of its sign (or the nearest subnormal); too
// large a value is reported as overflow.
template <typename Real>
Conversion<Real> ToNearest(const WrittenNumber& number) {
    const Real signedZero = number.negative ? -Real{0} : Real{0};
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) return {signedZero, false};
    const std::size_t last = number.digits.find_last_not_of('0');
    const std::string_view significant = std::string_view(number.digits).substr(first, last - first + 1);
    const auto trailingZeros = static_cast<std::int64_t>(number.digits.size() - 1 - last);
    const std::int64_t scale = number.exponent - number.fractionDigits + trailingZeros;
    // Decimal exponent of the leading digit: far outside every range the
    // outcome is plain, and the text handed on stays short.
    const std::int64_t leadingExponent = scale + static_cast<std::int64_t>(significant.size()) - 1;
    if (leadingExponent > 100000) return {signedZero, true};
    if (leadingExponent < -100000) return {signedZero, false};

    std::string normalized;
    normalized.reserve(significant.size() + 24);
    if (number.negative) normalized += '-';
    normalized += significant;
    normalized += 'e';
    normalized += std::to_string(scale);

    Real value{};
    const std::errc error = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value).ec;
    // libstdc++ reports out of range both for overflow and for a value that
    // rounds to zero, and then leaves `value` alone; the magnitude tells which.
    if (error != std::errc{}) return {signedZero, leadingExponent >= 0};
    if (std::isinf(value)) return {signedZero, true};
    return {value, false};
}

// ---- Number to text -------------------------------------------------------

// A nonzero value as significant digits d1 d2 ... times 10^exponent placed
// after d1 (scientific form); no digits means zero.
struct SignificantDigits {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros
    int exponent = 0;
};

void TrimTrailingZeros(std::string& digits) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

// Reads the output of std::to_chars in scientific form: "-d.ddde+XX".
SignificantDigits FromScientific(std::string_view text) {
    SignificantDigits result;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        result.negative = true;
        ++pos;
    }
    const std::size_t e = text.find('e', pos);
    for (std::size_t i = pos; i < e; ++i) {
        if (text[i] != '.') result.digits += text[i];
    }
    int exponent = 0;
    const char* exponentStart = text.data() + e + 1;
    if (*exponentStart == '+') ++exponentStart;
    std::from_chars(exponentStart, text.data() + text.size(), exponent);
    result.exponent = exponent;
    TrimTrailingZeros(result.digits);
    if (result.digits.empty()) result.exponent = 0;
    return result;
}

void AppendAscii(std::wstring& out, std::string_view ascii) {
    for (const char c : ascii) out += static_cast<wchar_t>(c);
}

std::wstring Layout(const SignificantDigits& number, wchar_t separator) {
    if (number.digits.empty()) return L"0";  // zero, negative zero included
    std::wstring out;
    if (number.negative) out += L'-';
    const std::string& digits = number.digits;
    const int exponent = number.exponent;
    if (exponent >= 15 || exponent < -5) {
        out += static_cast<wchar_t>(digits[0]);
        if (digits.size() > 1) {
            out += separator;
            AppendAscii(out, std::string_view(digits).substr(1));
        }
        out += exponent < 0 ? L"E-" : L"E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += L'0';
        AppendAscii(out, std::to_string(magnitude));
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            AppendAscii(out, digits);
            out.append(integerDigits - digits.size(), L'0');
        } else {
            AppendAscii(out, std::string_view(digits).substr(0, integerDigits));
            out += separator;
            AppendAscii(out, std::string_view(digits).substr(integerDigits));
        }
    } else {
        out += L'0';
        out += separator;
        out.append(static_cast<std::size_t>(-exponent - 1), L'0');
        AppendAscii(out, digits);
    }
    return out;
}

// Infinities and NaN never reach the labels; they still get a readable text.
template <typename Real>
std::wstring NonFiniteText(Real value) {
    if (std::isnan(value)) return L"NaN";
    return value < 0 ? L"-Infinity" : L"Infinity";
}

}  // namespace

float StrictToSingle(std::wstring_view text, wchar_t decimalSeparator) {
    WrittenNumber number;
    const std::size_t start = SkipBlanks(text, 0);
    const std::size_t end = ScanNumber(text, start, decimalSeparator, number);
    if (end == start || SkipBlanks(text, end) != text.size()) throw RuntimeFault(Fault::InvalidNumber);
    const Conversion<float> result = ToNearest<float>(number);
    if (result.overflow) throw RuntimeFault(Fault::ValueOutOfRange);
    return result.value;
}

double LeadingNumber(std::wstring_view text) {
    WrittenNumber number;
    const std::size_t start = SkipBlanks(text, 0);
    if (ScanNumber(text, start, L'.', number) == start) return 0.0;
    const Conversion<double> result = ToNearest<double>(number);
    if (result.overflow) {
        return number.negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return result.value;
}

float RoundToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Halfway between the largest float and 2^128: from here on the nearest
    // float, ties to even, is infinity.
    constexpr double kOverflowThreshold = 0x1.ffffffp127;
    if (std::isnan(value) || std::fabs(value) >= kOverflowThreshold) throw RuntimeFault(Fault::ResultOutOfRange);
    if (std::fabs(value) > kLargest) return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

std::wstring SingleToText(float value, wchar_t decimalSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return Layout(FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))),
                  decimalSeparator);
}

std::wstring DoubleToText(double value, wchar_t decimalSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return Layout(FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))),
                  decimalSeparator);
}

std::wstring FixedToText(FixedDecimal value, wchar_t decimalSeparator) {
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude = raw < 0 ? ~static_cast<std::uint64_t>(raw) + 1 : static_cast<std::uint64_t>(raw);
    SignificantDigits number;
    number.negative = raw < 0;
    number.digits = std::to_string(magnitude);
    // The raw count has four implied decimals.
    number.exponent = static_cast<int>(number.digits.size()) - 1 - 4;
    TrimTrailingZeros(number.digits);
    return Layout(number, decimalSeparator);
}

}  // namespace numeric
