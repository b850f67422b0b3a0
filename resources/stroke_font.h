#pragma once
// A small rounded sans-serif drawn with a round pen: each glyph is a few
// straight and circular strokes. It holds only the letters the logo spells.
#include <string_view>
#include <vector>

namespace art {

// A straight stroke (radius 0) from (x0, y0) to (x1, y1), or a circular arc
// around (x0, y0) from angle a0 to a1 (radians, counter-clockwise).
struct Stroke {
    double x0, y0, x1, y1;
    double radius;
    double a0, a1;
};

// The centre lines of `text` set in pixels: `em` pixels to the font's unit,
// starting at `left` on the baseline `baseline` (y grows downwards).
// Letters the font lacks are skipped.
std::vector<Stroke> SetText(std::string_view text, double left, double baseline, double em);

// Distance from (x, y) to the nearest centre line.
double DistanceToStrokes(const std::vector<Stroke>& strokes, double x, double y);

}  // namespace art
