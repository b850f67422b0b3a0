/*
 * Recognises the number grammar from its header with a state machine, one character at a time.
 * Next moves one state per character. LongestNumberPrefix runs it from Start and notes the end of
 * the last accepting state until Dead. IsStrictNumberText trims blanks at both ends and needs the
 * rest accepted whole.
 */
#include "tests/fuzz/number_grammar.h"

namespace {

enum class State { Start, Sign, Integer, LonePoint, Fraction, ExponentMark, ExponentSign, Exponent, Dead };

// Sign, LonePoint and the exponent states before a digit are not accepting, so "+", "." and "1e+"
// are no numbers, while "5." ends in Fraction and is one.
bool IsAccepting(State state) {
    return state == State::Integer || state == State::Fraction || state == State::Exponent;
}

State Next(State state, char c, char separator) {
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool mark = c == 'e' || c == 'E';
    const bool point = c == separator;
    switch (state) {
    // A sign is taken only as the very first character; anything else is judged as if a sign had
    // already been read.
    case State::Start:
        if (sign) return State::Sign;
        [[fallthrough]];
    case State::Sign:
        if (digit) return State::Integer;
        if (point) return State::LonePoint;
        return State::Dead;
    case State::Integer:
        if (digit) return State::Integer;
        if (point) return State::Fraction;
        if (mark) return State::ExponentMark;
        return State::Dead;
    case State::LonePoint:
        return digit ? State::Fraction : State::Dead;
    case State::Fraction:
        if (digit) return State::Fraction;
        if (mark) return State::ExponentMark;
        return State::Dead;
    case State::ExponentMark:
        if (sign) return State::ExponentSign;
        [[fallthrough]];
    case State::ExponentSign:
    case State::Exponent:
        return digit ? State::Exponent : State::Dead;
    case State::Dead:
        break;
    }
    return State::Dead;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Example: "1.5e+x" passes Integer, Fraction, Fraction, ExponentMark, ExponentSign and dies at
// 'x'; the last accepting state came after "1.5", so the result is 3.
std::size_t LongestNumberPrefix(std::string_view text, char separator) {
    State state = State::Start;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = Next(state, text[i], separator);
        // Dead has no way out, so nothing later can extend the prefix.
        if (state == State::Dead) break;
        if (IsAccepting(state)) longest = i + 1;
    }
    return longest;
}

std::size_t LeadingBlanks(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && IsBlank(text[count])) ++count;
    return count;
}

bool IsStrictNumberText(std::string_view text, char separator, std::string_view& number) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) --end;
    // Counting on the trimmed text makes an all-blank text give end 0, start 0 and an empty
    // number, hence false.
    const std::size_t start = LeadingBlanks(text.substr(0, end));
    number = text.substr(start, end - start);
    return !number.empty() && LongestNumberPrefix(number, separator) == number.size();
}
