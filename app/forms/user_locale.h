#pragma once
namespace forms {
// The decimal separator of the user's locale, for number texts shown and read.
wchar_t UserDecimalSeparator();
}  // namespace forms
