// Any 32-bit float, 64-bit float or fixed-point value through its
// number-to-text conversion. Every text must keep the digit rules, and its
// value must be right: a float's text reads back to the same float and no
// shorter text would; a double's text is the double rounded to 15 digits (the
// C library's "%.14e"); a fixed-point text is the exact value.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/numeric/fixed_decimal.h"
#include "app/numeric/number_text.h"
#include "tests/fuzz/oracle.h"
#include "tests/fuzz/shown_text.h"
#include "tests/narrow.h"

namespace {

// A number's text, which must be plain ASCII.
std::string AsciiText(const std::wstring& wide) {
    const std::string text = Narrow(wide);
    REQUIRE(std::ranges::all_of(wide, IsPlainAscii), "a character beyond ASCII in a number's text: \"" + text + "\"");
    return text;
}

// Infinities and NaN never reach a label but still give a readable text.
template <typename Real>
void CheckNonFinite(Real value, const std::wstring& text) {
    const wchar_t* expected = std::isnan(value) ? L"NaN" : value < 0 ? L"-Infinity" : L"Infinity";
    REQUIRE(text == expected, ToString(static_cast<double>(value)) + " shows \"" + Narrow(text) + "\", expected \"" +
                                  Narrow(expected) + "\"");
}

ShownNumber ReadShown(const std::string& text, char separator, const std::string& of) {
    ShownNumber shown;
    std::string problem;
    REQUIRE(ReadShownNumber(text, separator, shown, problem), of + " shows \"" + text + "\": " + problem);
    return shown;
}

// Whether any decimal of `digits` significant digits reads back to the float:
// only the two such decimals next to it can, and they lie within one unit of
// the last place of the nearest one.
bool FewerDigitsReadBack(float magnitude, int digits) {
    char nearest[64];
    std::snprintf(nearest, sizeof nearest, "%.*e", digits - 1, static_cast<double>(magnitude));
    std::string mantissa;
    const char* cursor = nearest;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.') mantissa += *cursor;
    }
    const int exponent = std::atoi(cursor + 1) - (digits - 1);
    const long long units = std::atoll(mantissa.c_str());
    for (long long candidate = units - 1; candidate <= units + 1; ++candidate) {
        if (candidate <= 0) continue;
        char text[64];
        std::snprintf(text, sizeof text, "%llde%d", candidate, exponent);
        if (std::strtof(text, nullptr) == magnitude) return true;
    }
    return false;
}

void CheckSingle(float value, char separator) {
    const std::wstring wide = numeric::SingleToText(value, static_cast<wchar_t>(separator));
    if (!std::isfinite(value)) return CheckNonFinite(value, wide);
    const std::string of = "float " + ToString(double{value});
    const std::string text = AsciiText(wide);
    const ShownNumber shown = ReadShown(text, separator, of);
    REQUIRE(shown.digits.size() <= 9, of + " shows \"" + text + "\"");

    // Negative zero shows as "0" and reads back as +0.
    const float expected = value == 0 ? 0.0f : value;
    const float back = numeric::StrictToSingle(wide, static_cast<wchar_t>(separator));
    REQUIRE(std::bit_cast<std::uint32_t>(back) == std::bit_cast<std::uint32_t>(expected),
            of + " shows \"" + text + "\", which reads back as " + ToString(double{back}));
    const int digits = static_cast<int>(shown.digits.size());
    REQUIRE(digits <= 1 || !FewerDigitsReadBack(std::fabs(value), digits - 1),
            of + " shows \"" + text + "\" but fewer digits would do");
}

void CheckDouble(double value, char separator) {
    const std::wstring wide = numeric::DoubleToText(value, static_cast<wchar_t>(separator));
    if (!std::isfinite(value)) return CheckNonFinite(value, wide);
    const std::string of = "double " + ToString(value);
    const std::string text = AsciiText(wide);
    const ShownNumber shown = ReadShown(text, separator, of);
    REQUIRE(shown.digits.size() <= 15, of + " shows \"" + text + "\"");

    // Fifteen significant digits always tell doubles apart, so comparing the
    // doubles they read back as compares the decimals.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    const double expected = std::strtod(rounded, nullptr);
    const double shownValue = std::strtod(WithPoint(text, separator).c_str(), nullptr);
    REQUIRE(shownValue == expected, of + " shows \"" + text + "\", rounded to 15 digits it is " + rounded);
}

void CheckFixed(std::int64_t raw, char separator) {
    const std::wstring wide = numeric::FixedToText(numeric::FixedDecimal::FromRaw(raw), static_cast<wchar_t>(separator));
    const std::string of = "fixed-point count " + ToString(Int128{raw});
    const std::string text = AsciiText(wide);
    const ShownNumber shown = ReadShown(text, separator, of);
    REQUIRE(!shown.exponentForm, of + " shows \"" + text + "\"");

    // The exact value back, by hand: at most four decimals.
    Int128 count = 0;
    for (const char digit : shown.digits) count = count * 10 + (digit - '0');
    const int placesAfterLastDigit = shown.exponent - static_cast<int>(shown.digits.size()) + 1 + 4;
    REQUIRE(placesAfterLastDigit >= 0, of + " shows \"" + text + "\": more than four decimals");
    for (int i = 0; i < placesAfterLastDigit; ++i) count *= 10;
    if (shown.negative) count = -count;
    REQUIRE(count == raw, of + " shows \"" + text + "\", which is " + ToString(count));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader input(data, size);
    const auto flags = input.Take<std::uint8_t>();
    const auto bits = input.Take<std::uint64_t>();
    const char separator = (flags & 0x80) != 0 ? ',' : '.';

    CheckSingle(std::bit_cast<float>(static_cast<std::uint32_t>(bits)), separator);
    CheckFixed(static_cast<std::int64_t>(bits), separator);
    // Either any double at all, or one of 53 bits scaled by 2^-116..2^10,
    // where the plain and exponent forms meet.
    if ((flags & 0x40) != 0) {
        const auto significand = static_cast<double>(static_cast<std::int64_t>(bits) >> 11);
        CheckDouble(std::ldexp(significand, (flags & 0x3F) * 2 - 116), separator);
    } else {
        CheckDouble(std::bit_cast<double>(bits), separator);
    }
    return 0;
}
