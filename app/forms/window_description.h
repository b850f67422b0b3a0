#pragma once
// A window description: the stored layout of one window, kept as data. The
// window layer builds the real window and its standard child controls from it.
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

// A system colour index (COLOR_*), or none: the window's own background.
inline constexpr int kDefaultBackground = -1;

struct ControlDescription {
    const wchar_t* name;
    ControlKind kind;
    const wchar_t* caption;
    // Twips. For a line: its start point X1, Y1 and end point X2, Y2.
    int left, top, width, height;
    // The frame whose top-left corner the place is measured from; null: the window's client area.
    const wchar_t* container = nullptr;
    // Null: the window's font.
    const FontDescription* font = nullptr;
    // A label's background; for a line, the background it is drawn across.
    int background = kDefaultBackground;
    int tabIndex = 0;
    bool enabled = true;
};

// One entry of a menu bar: a top menu (no parent) or an item of one.
struct MenuEntryDescription {
    const wchar_t* name;
    const wchar_t* caption;
    const wchar_t* parent = nullptr;
    wchar_t ctrlShortcut = 0;  // 'A' for Ctrl+A; 0 for none
    bool checked = false;
};

// The command id of a menu entry: the window layer numbers the entries in
// order, clear of the control ids and of IDOK and IDCANCEL.
constexpr int MenuCommandId(std::size_t entryIndex) { return 1000 + static_cast<int>(entryIndex); }

enum class BorderStyle { Sizable, None };
enum class Placement {
    SystemDefault,  // where the system places a new top-level window
    ClientAt,       // the client area's top-left corner at clientLeft, clientTop on the screen
};

struct FormDescription {
    const wchar_t* name;  // also the window class name
    const wchar_t* caption;
    int clientWidth, clientHeight;  // twips
    BorderStyle border = BorderStyle::Sizable;
    bool programIcon = true;
    bool showInTaskbar = true;
    Placement placement = Placement::SystemDefault;
    int clientLeft = 0, clientTop = 0;  // twips, with Placement::ClientAt
    const FontDescription* font = nullptr;  // the window's font
    // Rows stand in stacking order, topmost first; focusable controls never
    // overlap, so among them the tab index alone decides the order.
    std::span<const ControlDescription> controls = {};
    std::span<const MenuEntryDescription> menu = {};
    // Title of the box that reports a runtime error in one of its handlers.
    const wchar_t* faultTitle = nullptr;
};

}  // namespace forms
