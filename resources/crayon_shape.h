#pragma once
// One crayon in its own frame, shared by the icon and the logo: u runs along
// the crayon from the butt (u = 0) to the point (u = length), v across it,
// with the light coming from negative v and the shadow on positive v.
namespace art {

enum class CrayonPart { None, Body, Shade, Highlight, Band, Point };

struct CrayonShape {
    double length;
    double half_width;
    double cone_length;       // the sharpened end, narrowing towards the point
    double point_half_width;  // half-width of the blunt point
    double point_offset;      // v of the point's middle: 0 for a symmetric cone
    double shade_from;        // v beyond which the body lies in shadow
    double highlight_from;    // v range of the glossy strip (both negative)
    double highlight_to;
    double band_width;        // the wrapper's two dark bands, along u (0: none)
    double butt_band_at;      // where the lower band begins, from the butt
    double collar_gap;        // bare crayon between the upper band and the cone
};

// Signed distance to the crayon's outline: negative inside. The outline is a
// convex hexagon; the distance is exact along its edges and slightly short
// beyond its corners, which is all the outline and the antialiasing need.
double CrayonDistance(const CrayonShape& shape, double u, double v);

// Which part of the crayon lies at (u, v); None outside it.
CrayonPart CrayonPartAt(const CrayonShape& shape, double u, double v);

}  // namespace art
