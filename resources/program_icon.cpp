/*
 * Draws the crayon artwork at 32 and 16 pixels and encodes each as an icon image.
 */
#include "resources/program_icon.h"

#include "resources/icon_art.h"
#include "resources/icon_dib.h"

namespace art {

std::vector<IconEntry> ProgramIconImages() {
    return {
        {32, 30001, EncodeIconDib(DrawCrayonIcon(32))},
        {16, 30002, EncodeIconDib(DrawCrayonIcon(16))},
    };
}

}  // namespace art
