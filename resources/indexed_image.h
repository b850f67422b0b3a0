#pragma once
// A small picture of palette indices with transparent pixels: what one image
// of a 16-colour icon holds before it is encoded.
#include <cstdint>
#include <vector>

namespace art {

inline constexpr std::uint8_t kTransparent = 0xFF;

struct IndexedImage {
    IndexedImage(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), kTransparent) {}

    std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    int width;
    int height;
    std::vector<std::uint8_t> pixels;  // rows top to bottom; kTransparent or 0..15
};

}  // namespace art
