#include "resources/crayon_shape.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Distance of (u, v) beyond the line through a and b, positive on its right
// when walking from a to b.
double BeyondEdge(double au, double av, double bu, double bv, double u, double v) {
    const double du = bu - au;
    const double dv = bv - av;
    return ((u - au) * dv - (v - av) * du) / std::hypot(du, dv);
}

}  // namespace

double CrayonDistance(const CrayonShape& shape, double u, double v) {
    const double cone_start = shape.length - shape.cone_length;
    const double point_low = shape.point_offset - shape.point_half_width;
    const double point_high = shape.point_offset + shape.point_half_width;
    // Walk the hexagon clockwise in (u, v): butt, light side, cone, point,
    // cone, shadow side.
    return std::max({
        -u,
        -v - shape.half_width,
        BeyondEdge(cone_start, -shape.half_width, shape.length, point_low, u, v),
        u - shape.length,
        BeyondEdge(shape.length, point_high, cone_start, shape.half_width, u, v),
        v - shape.half_width,
    });
}

CrayonPart CrayonPartAt(const CrayonShape& shape, double u, double v) {
    if (CrayonDistance(shape, u, v) >= 0.0) return CrayonPart::None;
    const double cone_start = shape.length - shape.cone_length;
    if (u >= cone_start) return v > shape.shade_from ? CrayonPart::Shade : CrayonPart::Body;
    const double upper_band_at = cone_start - shape.collar_gap - shape.band_width;
    for (double band : {shape.butt_band_at, upper_band_at}) {
        if (u >= band && u < band + shape.band_width) return CrayonPart::Band;
    }
    if (v > shape.shade_from) return CrayonPart::Shade;
    if (v >= shape.highlight_from && v < shape.highlight_to) return CrayonPart::Highlight;
    return CrayonPart::Body;
}

}  // namespace art
