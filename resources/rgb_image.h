#pragma once
// A true-colour picture, rows top to bottom, with the one drawing operation
// the logo needs: laying a colour over a pixel with partial coverage.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "resources/palette16.h"

namespace art {

struct RgbImage {
    RgbImage(int w, int h, Rgb fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}

    Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // Covers the pixel by `coverage` (0..1) of `colour`.
    void Blend(int x, int y, Rgb colour, double coverage) {
        const double a = std::clamp(coverage, 0.0, 1.0);
        Rgb& p = At(x, y);
        auto mix = [a](std::uint8_t under, std::uint8_t over) {
            return static_cast<std::uint8_t>(under + (over - under) * a + 0.5);
        };
        p = {mix(p.r, colour.r), mix(p.g, colour.g), mix(p.b, colour.b)};
    }

    int width;
    int height;
    std::vector<Rgb> pixels;
};

}  // namespace art
