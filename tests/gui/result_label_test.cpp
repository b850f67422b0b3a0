// A result label draws a text that fits exactly as the standard label does,
// and ends a text wider than itself with "…", while its window text keeps
// the whole value. The drawings are compared pixel for pixel.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

using Pixels = std::vector<std::uint32_t>;

// What the label draws of its client area, asked of the control itself.
Pixels Drawing(HWND label) {
    const RECT r = ClientRect(label);
    const Canvas canvas(r.right, r.bottom);
    ::SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    return canvas.pixels();
}

// What the standard label (left-aligned, no word wrap) draws of `text` in the
// same place, font and colours: the label briefly made a plain one.
Pixels PlainLabelDrawing(HWND label, const std::wstring& text) {
    const LONG_PTR style = ::GetWindowLongPtrW(label, GWL_STYLE);
    const std::wstring kept = WindowText(label);
    ::SetWindowLongPtrW(label, GWL_STYLE, (style & ~static_cast<LONG_PTR>(SS_TYPEMASK)) | SS_LEFTNOWORDWRAP);
    ::SetWindowTextW(label, text.c_str());
    Pixels drawn = Drawing(label);
    ::SetWindowLongPtrW(label, GWL_STYLE, style);
    ::SetWindowTextW(label, kept.c_str());
    return drawn;
}

// How many pixels of two drawings of one label differ.
std::size_t Differing(const Pixels& a, const Pixels& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

int TextWidthIn(HWND label, const std::wstring& text) {
    const Canvas canvas(1, 1);
    ::SelectObject(canvas.dc(), reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(canvas.dc(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

struct LabelCase {
    forms::Form& (*open)();
    const wchar_t* label;
    const wchar_t* value;
    bool cut;
};

TEST(ResultLabel, ATextWiderThanTheLabelEndsWithAnEllipsisAndAShortOneIsDrawnAsBefore) {
    const std::vector<LabelCase> cases{
        {OpenLinear, L"Label13", L"-1.6777215E+21", true},
        {OpenLinear, L"Label14", L"-370370370", true},
        {OpenLinear, L"Label10", L"0.4", false},
        {OpenLinear, L"Label16", L"-2", false},
        {OpenQuadratic, L"L1", L"999987500000000", true},
        {OpenQuadratic, L"L5", L"1.4142", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.label) + L" " + c.value));
        forms::Form& form = c.open();
        const HWND label = form.Control(c.label);
        const std::wstring value = c.value;
        form.SetText(c.label, value);
        EXPECT_EQ(form.Text(c.label), value);
        const int width = ClientRect(label).right;
        ASSERT_EQ(TextWidthIn(label, value) > width, c.cut);

        const Pixels drawn = Drawing(label);
        if (!c.cut) {
            EXPECT_EQ(Differing(drawn, PlainLabelDrawing(label, value)), 0u);
            continue;
        }
        EXPECT_NE(Differing(drawn, PlainLabelDrawing(label, value)), 0u);
        // The drawing is the plain label's of the longest beginning that
        // still fits with the ellipsis after it.
        std::size_t shown = value.size();
        while (shown > 0 && Differing(drawn, PlainLabelDrawing(label, value.substr(0, shown) + L"…")) != 0) --shown;
        ASSERT_GT(shown, 0u);
        EXPECT_LE(TextWidthIn(label, value.substr(0, shown) + L"…"), width);
        EXPECT_GT(TextWidthIn(label, value.substr(0, shown + 1) + L"…"), width);
    }
    UnloadEverything();
}

}  // namespace
}  // namespace gui_test
