#pragma once
// A result label's text, drawn as the standard label draws it (left-aligned,
// no access-key prefix), except that a text wider than the label ends its
// visible part with "…": a cut number must never read as a different one.
#include <windows.h>

#include <string>
#include <string_view>

namespace forms {

// The longest beginning of `text` that, followed by "…", is at most `width`
// pixels wide in the DC's font; `text` itself when it fits whole.
std::wstring CutToWidth(HDC dc, std::wstring_view text, int width);

// Fills `area` with `background` and draws the label's window text, cut to
// the area's width, in the DC's colours and the label's font.
void DrawLabelText(HDC dc, HWND label, const RECT& area, HBRUSH background);

}  // namespace forms
