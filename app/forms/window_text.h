#pragma once
// The text of a window: a caption, a text box's Text or a label's Caption.
#include <windows.h>

#include <string>

namespace forms {

inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace forms
