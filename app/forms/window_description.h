#pragma once
// A window description: the stored layout of one window, kept as data. The
// window layer builds the real window and its standard child controls from it.
// Rows are written with the small builders below, one per kind of control, so
// that a row reads without counting fields.
#include <cstddef>
#include <span>

namespace forms {

enum class ControlKind { Label, TextBox, CommandButton, Frame, Line };

// A font; every font of the program uses the GB2312 character set.
struct FontDescription {
    const wchar_t* face;
    int centipoints;  // 1425 for 14.25 pt
    int weight = 400;
    // Used when `face` is not installed on the system.
    const wchar_t* fallbackFace = nullptr;
    int fallbackWeight = 400;
};

// A control without a font of its own shows its text in the window's font.
inline constexpr const FontDescription* kWindowFont = nullptr;

// The system colours a control's background can follow (the COLOR_* values).
enum class SystemColour { None = -1, CaptionText = 9, HighlightText = 14 };

// Places and sizes in twips, from the top-left corner of the window's client
// area, or of the frame that holds the control.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};
struct TwipsPoint {
    int x = 0, y = 0;
};

struct ControlDescription {
    const wchar_t* name;
    ControlKind kind;
    const wchar_t* caption = L"";
    TwipsRect place = {};  // a line: its start point in left and top
    TwipsPoint lineEnd = {};
    const wchar_t* container = nullptr;  // the frame holding the control; null: the window
    const FontDescription* font = kWindowFont;
    // A result label's background; for a line, the background it is drawn across.
    SystemColour background = SystemColour::None;
    int tabIndex = 0;
    bool enabled = true;

    // The same control inside the frame `frame`, placed from the frame's corner.
    constexpr ControlDescription In(const wchar_t* frame) const {
        ControlDescription inside = *this;
        inside.container = frame;
        return inside;
    }
    // The same control switched off: shown greyed, never pressed or focused.
    constexpr ControlDescription Disabled() const {
        ControlDescription off = *this;
        off.enabled = false;
        return off;
    }
};

constexpr ControlDescription TextBox(const wchar_t* name, TwipsRect place, const FontDescription* font, int tabIndex) {
    return {.name = name, .kind = ControlKind::TextBox, .place = place, .font = font, .tabIndex = tabIndex};
}

constexpr ControlDescription Button(const wchar_t* name, const wchar_t* caption, TwipsRect place,
                                    const FontDescription* font, int tabIndex) {
    return {.name = name, .kind = ControlKind::CommandButton, .caption = caption, .place = place, .font = font,
            .tabIndex = tabIndex};
}

// A label with a fixed caption on the window's background.
constexpr ControlDescription Label(const wchar_t* name, const wchar_t* caption, TwipsRect place,
                                   const FontDescription* font, int tabIndex) {
    return {.name = name, .kind = ControlKind::Label, .caption = caption, .place = place, .font = font,
            .tabIndex = tabIndex};
}

// A label without caption into which a compute handler writes one result.
constexpr ControlDescription ResultLabel(const wchar_t* name, TwipsRect place, const FontDescription* font,
                                         SystemColour background, int tabIndex) {
    return {.name = name, .kind = ControlKind::Label, .place = place, .font = font, .background = background,
            .tabIndex = tabIndex};
}

constexpr ControlDescription Frame(const wchar_t* name, const wchar_t* caption, TwipsRect place,
                                   const FontDescription* font, int tabIndex) {
    return {.name = name, .kind = ControlKind::Frame, .caption = caption, .place = place, .font = font,
            .tabIndex = tabIndex};
}

// A horizontal line from `start` to `end`, drawn across labels of `background`.
constexpr ControlDescription Line(const wchar_t* name, TwipsPoint start, TwipsPoint end, SystemColour background) {
    return {.name = name, .kind = ControlKind::Line, .place = {start.x, start.y, 0, 0}, .lineEnd = end,
            .background = background};
}

// An item of a top menu.
struct MenuItemDescription {
    const wchar_t* name;
    const wchar_t* caption;
    wchar_t ctrlShortcut = 0;  // 'A' for Ctrl+A; 0 for none
    bool checked = false;
};

// A top menu on the menu bar, holding its items.
struct TopMenuDescription {
    const wchar_t* name;
    const wchar_t* caption;
    std::span<const MenuItemDescription> items;
};

enum class BorderStyle { Sizable, None };
enum class Placement {
    SystemDefault,  // where the system places a new top-level window
    ClientAt,       // the client area's top-left corner at `clientCorner` on the screen
};

struct FormDescription {
    const wchar_t* name;  // also the window class name
    const wchar_t* caption;
    int clientWidth, clientHeight;  // twips
    BorderStyle border = BorderStyle::Sizable;
    bool programIcon = true;
    bool showInTaskbar = true;
    Placement placement = Placement::SystemDefault;
    TwipsPoint clientCorner = {};  // with Placement::ClientAt
    const FontDescription* font = kWindowFont;
    // Rows stand in stacking order, topmost first; focusable controls never
    // overlap, so among them the tab index alone decides the order.
    std::span<const ControlDescription> controls = {};
    std::span<const TopMenuDescription> menu = {};
    // Title of the box that reports a runtime error in one of its handlers.
    const wchar_t* faultTitle = nullptr;
};

}  // namespace forms
