/*
 * Checks a shown number's text against the display rules and decodes it into sign, significant
 * digits and the decimal exponent of the first digit, or names the first rule it breaks. One pass
 * reads an optional '-', integer digits, an optional separator with decimals, then either an 'E'
 * exponent or the end.
 */
#include "tests/fuzz/shown_text.h"

namespace {

// Records the rule and returns false, so each check can end with a return of this call.
bool Broken(std::string& problem, const char* rule) {
    problem = rule;
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t CountDigits(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - pos;
}

}  // namespace

bool ReadShownNumber(std::string_view text, char separator, ShownNumber& number, std::string& problem) {
    number = ShownNumber{};
    // "0" keeps the default number: no digits, exponent 0, not negative.
    if (text == "0") return true;
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '-') {
        number.negative = true;
        ++pos;
    }
    const std::string_view integer = text.substr(pos, CountDigits(text, pos));
    pos += integer.size();
    std::string_view fraction;
    if (pos < text.size() && text[pos] == separator) {
        fraction = text.substr(pos + 1, CountDigits(text, pos + 1));
        pos += 1 + fraction.size();
        if (fraction.empty()) return Broken(problem, "separator without decimals");
        if (fraction.back() == '0') return Broken(problem, "trailing zero after the separator");
    }
    // Checked after the decimals, so "." alone reports the separator rule and ".5" this one.
    if (integer.empty()) return Broken(problem, "no integer digits");
    if (integer.size() > 1 && integer[0] == '0') return Broken(problem, "leading zero");

    if (pos < text.size() && text[pos] == 'E') {
        number.exponentForm = true;
        const bool hasSign = pos + 1 < text.size() && (text[pos + 1] == '+' || text[pos + 1] == '-');
        if (!hasSign) return Broken(problem, "exponent sign");
        const std::string_view exponent = text.substr(pos + 2, CountDigits(text, pos + 2));
        // Two digits exactly, or more without a leading zero: "E+05" and "E+123" pass, "E+5" and
        // "E+012" fail.
        const bool padded = exponent.size() == 2 || (exponent.size() > 2 && exponent[0] != '0');
        if (!padded) return Broken(problem, "exponent digits");
        if (pos + 2 + exponent.size() != text.size()) return Broken(problem, "text after the exponent");
        if (integer.size() != 1 || integer[0] == '0') return Broken(problem, "exponent form needs one leading digit");
        number.exponent = std::stoi(std::string(exponent)) * (text[pos + 1] == '-' ? -1 : 1);
        if (number.exponent >= -5 && number.exponent < 15) return Broken(problem, "exponent form for a plain number");
        number.digits = std::string(integer) + std::string(fraction);
    } else {
        if (pos != text.size()) return Broken(problem, "text after the number");
        const std::string all = std::string(integer) + std::string(fraction);
        const std::size_t first = all.find_first_not_of('0');
        // A zero in any other spelling, such as "-0", has no nonzero digit.
        if (first == std::string::npos) return Broken(problem, "zero not shown as \"0\"");
        // Example: "0.0012" gives all = "00012", first = 3 and exponent 1 - 1 - 3 = -3, with
        // digits "12".
        number.exponent = static_cast<int>(integer.size()) - 1 - static_cast<int>(first);
        number.digits = all.substr(first);
        if (number.exponent < -5 || number.exponent >= 15) return Broken(problem, "plain form beyond -5..14");
    }
    // Trailing zeros of a plain integer part go too: "1200" keeps digits "12" with exponent 3.
    const std::size_t last = number.digits.find_last_not_of('0');
    number.digits.erase(last + 1);
    return true;
}
