#pragma once
// The program icon's picture: three slanted crayons, red, yellow and blue, in
// the 16-colour palette on a transparent background.
#include "resources/indexed_image.h"

namespace art {

// Draws the icon at 32 or 16 pixels square.
IndexedImage DrawCrayonIcon(int size);

}  // namespace art
