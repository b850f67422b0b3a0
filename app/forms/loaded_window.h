#pragma once
// Everything a loaded window holds, released together: unloading a window is
// resetting this one object.
#include <windows.h>

#include <vector>

#include "app/forms/win_handle.h"

namespace forms {

struct LoadedWindow {
    // Members are released in reverse order: first the window, which takes
    // its controls and menu bar with it, then what they were drawn with.
    std::vector<UniqueFont> fonts;
    UniqueIcon bigIcon, smallIcon;
    UniqueAccelerators shortcuts;
    std::vector<HWND> controls;  // in the order of the description's rows; the window owns them
    HWND focusBeforeDeactivation = nullptr;
    UniqueWindow window;
};

}  // namespace forms
