#pragma once
// The digit rules every shown number keeps, checked on the text itself:
// "0" for zero (never "-0"); otherwise an optional '-', then plain notation
// when the leading digit's decimal exponent lies in -5..14, else one digit,
// optional decimals and "E+XX" / "E-XX" (two digits at least); no leading
// zeros, no trailing zeros after the separator.
#include <string>
#include <string_view>

struct ShownNumber {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros
    int exponent = 0;    // decimal exponent of the first of them
    bool exponentForm = false;
};

// The text's number, or an explanation of the rule it breaks in `problem`.
bool ReadShownNumber(std::string_view text, char separator, ShownNumber& number, std::string& problem);
