/*
 * Returns the first character of the user's decimal separator, or '.' when the locale call yields
 * no character.
 */
#include "app/forms/user_locale.h"

#include <windows.h>

namespace forms {

wchar_t UserDecimalSeparator() {
    wchar_t separator[8] = {};
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 1) return separator[0];
    return L'.';
}

}  // namespace forms
