/*
 * Turns a form description into Win32 child windows. Each row's kind chooses a window class and
 * style, its twips rectangle becomes pixels offset by its container, and each distinct font
 * description becomes one font shared by its controls. Once all rows exist, the children are
 * restacked so focusable controls lead in tab order. At paint time ControlBrush sets label and
 * line colours, choosing black or white by contrast against a system colour.
 */
#include "app/forms/controls.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "app/forms/contrast_colour.h"
#include "app/forms/twips.h"
#include "app/numeric/runtime_fault.h"

namespace forms {
namespace {

// OnCommand subtracts ControlId(0) from a command's id to recover the row: row 0 has id 100, row 3
// has id 103.
constexpr int kFirstControlId = 100;
// Fonts are created and looked up with this character set, so a face counts as installed only when
// it offers it.
constexpr BYTE kGb2312 = GB2312_CHARSET;

// The window layer's names for the system colours are the system's values.
static_assert(static_cast<int>(SystemColour::CaptionText) == COLOR_CAPTIONTEXT);
static_assert(static_cast<int>(SystemColour::HighlightText) == COLOR_HIGHLIGHTTEXT);

// Enabled state is not checked here; IsFocusable adds it.
bool IsBoxOrButton(const ControlDescription& c) {
    return c.kind == ControlKind::TextBox || c.kind == ControlKind::CommandButton;
}

// A label with a background of its own is a result label: the window draws
// it, so that a text wider than the label is marked as cut.
bool IsResultLabel(const ControlDescription& c) {
    return c.kind == ControlKind::Label && c.background != SystemColour::None;
}

bool BlackOn(COLORREF background) {
    return BlackContrastsMore({GetRValue(background), GetGValue(background), GetBValue(background)});
}

// Enumerates on a screen DC the families matching both face name and GB2312.
bool FaceInstalled(const wchar_t* face) {
    LOGFONTW query{};
    query.lfCharSet = kGb2312;
    lstrcpynW(query.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const WindowDc screen;
    ::EnumFontFamiliesExW(
        screen.get(), &query,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM result) -> int {
            *reinterpret_cast<bool*>(result) = true;
            // Returning 0 stops enumeration at the first match; with no match found stays false.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

UniqueFont CreateProgramFont(const FontDescription& font, int dpi) {
    // The fallback applies only when one is given and the main face is missing; otherwise the main
    // face is requested as is and the system maps it.
    const bool useFallback = font.fallbackFace && !FaceInstalled(font.face);
    const wchar_t* face = useFallback ? font.fallbackFace : font.face;
    const int weight = useFallback ? font.fallbackWeight : font.weight;
    return UniqueFont(::CreateFontW(PointsToFontHeight(font.centipoints, dpi), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                    kGb2312, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, face));
}

struct ChildClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ChildClass ChildClassOf(const ControlDescription& c) {
    switch (c.kind) {
        case ControlKind::Label:
            // Result labels are owner-drawn; plain labels never wrap; neither kind treats & as a
            // prefix.
            return {L"STATIC", static_cast<DWORD>(IsResultLabel(c) ? SS_OWNERDRAW : SS_LEFTNOWORDWRAP) | SS_NOPREFIX, 0};
        case ControlKind::TextBox: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::CommandButton: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
        case ControlKind::Frame: return {L"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::Line: return {L"STATIC", SS_LEFT, 0};
    }
    // Reached only by a kind value outside the switch.
    return {L"STATIC", 0, 0};
}

// The control's rectangle in the window's client area, in pixels. A line is
// one pixel high, from its start point up to (not including) its end point.
RECT PixelRect(std::span<const ControlDescription> rows, const ControlDescription& c, int dpi) {
    TwipsPoint origin;
    // Only one level of nesting is applied: a frame's own container is not added, and a name
    // matching no row leaves the origin at its default.
    if (c.container) {
        const auto frame = std::find_if(rows.begin(), rows.end(),
                                        [&](const ControlDescription& row) { return std::wstring_view(row.name) == c.container; });
        if (frame != rows.end()) origin = {frame->place.left, frame->place.top};
    }
    const int left = TwipsToPixels(origin.x + c.place.left, dpi);
    const int top = TwipsToPixels(origin.y + c.place.top, dpi);
    // Only lineEnd.x is used, so every line is horizontal, spanning from its start x to its end x.
    if (c.kind == ControlKind::Line) return {left, top, TwipsToPixels(origin.x + c.lineEnd.x, dpi), top + 1};
    return {left, top, left + TwipsToPixels(c.place.width, dpi), top + TwipsToPixels(c.place.height, dpi)};
}

// Focusable controls first, in tab order (the Tab key follows the stacking
// order); then everything else in the description's stacking order.
void ApplyStacking(std::span<const ControlDescription> rows, std::span<const HWND> controls) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Focusable rows sort before the rest, and among themselves by tabIndex. Other rows compare
    // equal, so stable_sort keeps their description order. Example: Label, Button tab 2, TextBox
    // tab 1 gives TextBox, Button, Label.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool fa = IsBoxOrButton(rows[a]);
        const bool fb = IsBoxOrButton(rows[b]);
        if (fa != fb) return fa;
        return fa && rows[a].tabIndex < rows[b].tabIndex;
    });
    HWND above = HWND_TOP;
    for (const std::size_t i : order) {
        ::SetWindowPos(controls[i], above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = controls[i];
    }
}

}  // namespace

bool IsFocusable(const ControlDescription& control) { return IsBoxOrButton(control) && control.enabled; }

int ControlId(std::size_t row) { return kFirstControlId + static_cast<int>(row); }

std::vector<HWND> CreateControls(HWND window, const FormDescription& description, int dpi,
                                 std::vector<UniqueFont>& fonts) {
    const auto rows = description.controls;
    // One font object per font description, shared by the controls that use it.
    std::vector<std::pair<const FontDescription*, HFONT>> fontOf;
    // Matches by pointer, so two equal descriptions at different addresses each get their own
    // font.
    auto fontFor = [&](const FontDescription* font) -> HFONT {
        // With no font the control gets no WM_SETFONT and keeps its class's default.
        if (!font) return nullptr;
        for (const auto& [used, handle] : fontOf)
            if (used == font) return handle;
        // The caller's vector owns the font, so it must outlive the controls that use it.
        fonts.push_back(CreateProgramFont(*font, dpi));
        fontOf.emplace_back(font, fonts.back().get());
        return fonts.back().get();
    };
    std::vector<HWND> controls(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& c = rows[i];
        const RECT r = PixelRect(rows, c, dpi);
        const ChildClass cls = ChildClassOf(c);
        DWORD style = cls.style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        // Disabled controls also lose WS_TABSTOP, so dialog navigation skips them.
        if (!c.enabled) style = (style & ~static_cast<DWORD>(WS_TABSTOP)) | WS_DISABLED;
        controls[i] = ::CreateWindowExW(cls.exStyle, cls.className, c.caption, style, r.left, r.top, r.right - r.left,
                                        r.bottom - r.top, window,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(i))),
                                        ::GetModuleHandleW(nullptr), nullptr);
        // Controls made before the failure stay children of window, and their fonts stay in fonts.
        if (!controls[i]) throw numeric::RuntimeFault(numeric::Fault::OutOfResources);
        if (const HFONT font = fontFor(c.font ? c.font : description.font))
            ::SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // Stacking waits until every handle exists.
    ApplyStacking(rows, controls);
    return controls;
}

HWND FirstFocus(std::span<const ControlDescription> rows, std::span<const HWND> controls) {
    HWND first = nullptr;
    int lowest = 0;
    for (std::size_t i = 0; i < rows.size() && i < controls.size(); ++i) {
        // Only a strictly lower index replaces the pick, so on ties the earliest row wins: indices
        // 3, 1, 1 choose the second row.
        if (!IsFocusable(rows[i]) || (first && rows[i].tabIndex >= lowest)) continue;
        first = controls[i];
        lowest = rows[i].tabIndex;
    }
    return first;
}

HBRUSH ControlBrush(const ControlDescription& control, HDC dc) {
    // The enum value is the COLOR_ index, as the static_asserts check.
    const int colour = static_cast<int>(control.background);
    if (control.kind == ControlKind::Line) {
        // A fraction bar: black or white across its labels' colour, whichever shows.
        if (control.background == SystemColour::None) return ::GetSysColorBrush(COLOR_WINDOWTEXT);
        return static_cast<HBRUSH>(::GetStockObject(BlackOn(::GetSysColor(colour)) ? BLACK_BRUSH : WHITE_BRUSH));
    }
    // Null sends OnControlColour on to DefWindowProc.
    if (control.background == SystemColour::None) return nullptr;
    // A result label follows the user's scheme; its text takes black or
    // white, whichever contrasts more, so a dark scheme keeps it readable.
    const COLORREF background = ::GetSysColor(colour);
    ::SetBkColor(dc, background);
    ::SetTextColor(dc, BlackOn(background) ? RGB(0, 0, 0) : RGB(255, 255, 255));
    // System colour brushes belong to the system and are not freed.
    return ::GetSysColorBrush(colour);
}

}  // namespace forms
