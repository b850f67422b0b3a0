#pragma once
// One icon image as icons store it: a 4-bit DIB whose height counts the
// colour bits and the transparency mask together.
#include <cstdint>
#include <vector>

#include "resources/indexed_image.h"

namespace art {

inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::uint32_t kPaletteSize = 16 * 4;

// Bytes of one bottom-up row of `bitsPerPixel`, padded to 32 bits.
constexpr std::uint32_t DibRowBytes(int width, int bitsPerPixel) {
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Header, palette, colour bits, mask: 744 bytes at 32x32, 296 at 16x16.
std::vector<std::uint8_t> EncodeIconDib(const IndexedImage& image);

}  // namespace art
