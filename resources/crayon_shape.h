#pragma once
// One crayon in its own frame, shared by the icon and the logo: u runs along
// the crayon from the butt (u = 0) to the point (u = length), v across it,
// with the light coming from negative v and the shadow on positive v.
namespace art {

enum class CrayonPart { None, Body, Shade, Highlight, Band };

struct CrayonShape {
    double length = 0;
    double halfWidth = 0;
    double coneLength = 0;      // the sharpened end, narrowing towards the point
    double pointHalfWidth = 0;  // half-width of the blunt point
    double pointOffset = 0;     // v of the point's middle: 0 for a symmetric cone
    double shadeFrom = 0;       // v beyond which the crayon lies in shadow
    double highlightFrom = 0;   // v range of the glossy strip on the wrapper
    double highlightTo = 0;
    double bandWidth = 0;       // the wrapper's two dark bands, along u (0: none)
    double buttBandAt = 0;      // where the lower band begins, from the butt
    double collarGap = 0;       // bare crayon between the upper band and the cone
};

// Signed distance to the crayon's outline: negative inside. The outline is a
// convex hexagon; the distance is exact along its edges and slightly short
// beyond its corners, which is all the outline and the antialiasing need.
double CrayonDistance(const CrayonShape& shape, double u, double v);

// Which part of the crayon lies at (u, v); None outside it.
CrayonPart CrayonPartAt(const CrayonShape& shape, double u, double v);

}  // namespace art
