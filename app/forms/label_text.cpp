#include "app/forms/label_text.h"

#include "app/forms/window_text.h"

namespace forms {
namespace {

constexpr wchar_t kEllipsis = L'\u2026';

int TextWidth(HDC dc, std::wstring_view text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Restores the DC's font on every way out.
class FontSelection {
public:
    FontSelection(HDC dc, HFONT font) : dc_(dc), previous_(font ? ::SelectObject(dc, font) : nullptr) {}
    ~FontSelection() {
        if (previous_) ::SelectObject(dc_, previous_);
    }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace

std::wstring CutToWidth(HDC dc, std::wstring_view text, int width) {
    if (TextWidth(dc, text) <= width) return std::wstring(text);
    std::wstring shown(text);
    do {
        shown.pop_back();
        // Never leave half of a surrogate pair behind.
        if (!shown.empty() && IS_HIGH_SURROGATE(shown.back())) shown.pop_back();
    } while (!shown.empty() && TextWidth(dc, shown + kEllipsis) > width);
    return shown + kEllipsis;
}

void DrawLabelText(HDC dc, HWND label, const RECT& area, HBRUSH background) {
    ::FillRect(dc, &area, background);
    const FontSelection font(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    const std::wstring shown = CutToWidth(dc, WindowText(label), area.right - area.left);
    RECT box = area;
    // The flags of a left-aligned label that does not wrap its words.
    ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &box, DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
}

}  // namespace forms
