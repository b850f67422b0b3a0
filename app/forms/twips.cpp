/*
 * Converts twips and points to pixels at a given DPI, rounding through MulDiv.
 */
#include "app/forms/twips.h"

#include <windows.h>

#include "app/forms/win_handle.h"

namespace forms {

int ScreenDpi() {
    const WindowDc screen;
    return ::GetDeviceCaps(screen.get(), LOGPIXELSY);
}

int TwipsToPixels(int twips, int dpi) { return ::MulDiv(twips, dpi, 1440); }

// At 96 DPI, 1425 centipoints give 1425 * 96 / 7200 = 19, returned as -19.
int PointsToFontHeight(int centipoints, int dpi) { return -::MulDiv(centipoints, dpi, 7200); }

}  // namespace forms
