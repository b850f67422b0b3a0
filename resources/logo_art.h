#pragma once
// The maker's logo: the program's three crayons and the name "Velmora",
// antialiased on white. It fills the corner of the About picture that the
// About window shows.
#include "resources/rgb_image.h"

namespace art {

inline constexpr int kLogoWidth = 260;
inline constexpr int kLogoHeight = 126;

RgbImage DrawLogo();

}  // namespace art
