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
    const double coneStart = shape.length - shape.coneLength;
    const double pointLow = shape.pointOffset - shape.pointHalfWidth;
    const double pointHigh = shape.pointOffset + shape.pointHalfWidth;
    // Walk the hexagon clockwise in (u, v): butt, light side, cone, point,
    // cone, shadow side.
    return std::max({
        -u,
        -v - shape.halfWidth,
        BeyondEdge(coneStart, -shape.halfWidth, shape.length, pointLow, u, v),
        u - shape.length,
        BeyondEdge(shape.length, pointHigh, coneStart, shape.halfWidth, u, v),
        v - shape.halfWidth,
    });
}

CrayonPart CrayonPartAt(const CrayonShape& shape, double u, double v) {
    if (CrayonDistance(shape, u, v) >= 0.0) return CrayonPart::None;
    const double coneStart = shape.length - shape.coneLength;
    if (u >= coneStart) return v > shape.shadeFrom ? CrayonPart::Shade : CrayonPart::Body;
    const double upperBandAt = coneStart - shape.collarGap - shape.bandWidth;
    for (double band : {shape.buttBandAt, upperBandAt}) {
        if (u >= band && u < band + shape.bandWidth) return CrayonPart::Band;
    }
    if (v > shape.shadeFrom) return CrayonPart::Shade;
    if (v >= shape.highlightFrom && v < shape.highlightTo) return CrayonPart::Highlight;
    return CrayonPart::Body;
}

}  // namespace art
