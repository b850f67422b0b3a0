#pragma once
// The program's icon: its two images with the RT_ICON ids that icon.rc and
// the icon group give them.
#include <vector>

#include "resources/icon_file.h"

namespace art {

// The 32x32 image as RT_ICON 30001, then the 16x16 image as RT_ICON 30002.
std::vector<IconEntry> ProgramIconImages();

}  // namespace art
