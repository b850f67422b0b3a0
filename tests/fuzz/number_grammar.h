#pragma once
// The grammar the number parses promise, written again as a state machine
// over narrow text, independently of the scanner under test:
//   number = sign? ( digits (sep digits*)? | sep digits ) exponent?
//   sign = '+' | '-'; exponent = ('e' | 'E') sign? digits
#include <cstddef>
#include <string_view>

// Length of the longest prefix of `text` that is a number; 0 when none is.
std::size_t LongestNumberPrefix(std::string_view text, char separator);

// Whether the text is blanks (' ', '\t'), one number, blanks; and the number
// itself when it is.
bool IsStrictNumberText(std::string_view text, char separator, std::string_view& number);

// Leading blanks (' ', '\t') of the text.
std::size_t LeadingBlanks(std::string_view text);
