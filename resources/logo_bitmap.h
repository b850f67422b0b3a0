#pragma once
// The About window's picture file: a 2304 x 1728 24-bit bottom-up BMP, white
// but for the logo in its top-left corner.
#include <cstdint>
#include <vector>

#include "resources/rgb_image.h"

namespace art {

inline constexpr int kPictureWidth = 2304;
inline constexpr int kPictureHeight = 1728;
inline constexpr std::uint32_t kPixelDataOffset = 14 + 40;  // file header, info header
inline constexpr std::uint32_t kPictureRowBytes = kPictureWidth * 3;  // a multiple of 4: no padding
inline constexpr std::uint32_t kPictureDataSize = kPictureRowBytes * kPictureHeight;
inline constexpr std::uint32_t kPictureFileSize = kPixelDataOffset + kPictureDataSize;

// The whole file with `logo` at the top-left. Throws std::invalid_argument
// when the logo is larger than the corner it may occupy.
std::vector<std::uint8_t> EncodeLogoBitmap(const RgbImage& logo);

}  // namespace art
