#pragma once
// Where a new top-level window goes and how large it is.
#include <windows.h>

#include "app/forms/window_description.h"

namespace forms {

// A window's frame on the screen; x and y CW_USEDEFAULT: where the system
// places a new window.
struct FramePlace {
    int x, y, width, height;
};

// The frame around a client area of the description's size at `dpi`, with
// the given styles. Placed by the system, or with the client corner at the
// described point unless the frame would then leave the work area: then it
// moves right and down just enough to lie on it, and no further.
FramePlace InitialFrame(const FormDescription& description, DWORD style, DWORD exStyle, bool hasMenu, int dpi);

}  // namespace forms
