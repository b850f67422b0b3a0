#pragma once
// Wide text as narrow text, for the tests and fuzz targets to compare with
// literals and to print. ASCII stays as it is; any other character (and NUL)
// becomes '?', so that it can neither pass for an ASCII one nor cut a
// message short.
#include <string>
#include <string_view>

inline bool IsPlainAscii(wchar_t c) { return c > 0 && c < 0x80; }

inline std::string Narrow(std::wstring_view wide) {
    std::string narrow;
    narrow.reserve(wide.size());
    for (const wchar_t c : wide) narrow += IsPlainAscii(c) ? static_cast<char>(c) : '?';
    return narrow;
}
