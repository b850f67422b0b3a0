#pragma once
// Conversions between text and numbers as the handlers use them. Portable:
// the caller passes the user's decimal separator.
#include <string>
#include <string_view>

#include "app/numeric/fixed_decimal.h"

namespace numeric {

// Strict conversion of a whole text to the nearest 32-bit float. Grammar:
//   blanks* sign? ( digits (sep digits*)? | sep digits ) exponent? blanks*
//   sign = '+' | '-'; exponent = ('e' | 'E') sign? digits; blanks = ' ' | '\t'
// where sep is `decimalSeparator`. Throws InvalidNumber for any other text
// (the empty text included) and ValueOutOfRange when the value rounds beyond
// the 32-bit float range.
float StrictToSingle(std::wstring_view text, wchar_t decimalSeparator);

// The longest number that begins the text (after leading blanks), with '.' as
// the decimal point in every locale, as the nearest 64-bit float; 0 when no
// number begins the text. A value beyond the 64-bit range gives +-infinity.
double LeadingNumber(std::wstring_view text);

// Nearest 32-bit float; throws ResultOutOfRange when it is not finite.
float RoundToSingle(double value);

// Number-to-text. Plain notation unless the decimal exponent is 15 or more or
// below -5, then "1E+20" / "1.5E-06"; never "-0"; `decimalSeparator` in place
// of the point.
// A 32-bit float: its shortest text that reads back to the same float.
std::wstring SingleToText(float value, wchar_t decimalSeparator);
// A 64-bit float: rounded to 15 significant digits, trailing zeros removed.
std::wstring DoubleToText(double value, wchar_t decimalSeparator);
// A fixed-point value: exact, at most four decimals, trailing zeros removed.
std::wstring FixedToText(FixedDecimal value, wchar_t decimalSeparator);

}  // namespace numeric
