/*
 * Lays text out in a tiny stroke font and measures how far a point lies from it. Glyphs() builds
 * the letter table once, in font units with y up from the baseline. SetText looks each character
 * up with Find, scales and flips its strokes into picture pixels with y down, and advances a pen.
 * DistanceToStrokes then takes the smallest DistanceToStroke over all the placed strokes.
 */
#include "resources/stroke_font.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
// Font units are fractions of the em. The x-height is half an em, so with em = 20 pixels a
// lowercase bowl is 10 pixels tall.
constexpr double kXHeight = 0.5;
constexpr double kAscender = 0.74;
// Added after every letter, on top of its width and kernAfter. For 'e' (width 0.5, kern 0) the pen
// moves 0.66 em.
constexpr double kLetterGap = 0.16;

struct Glyph {
    char letter;
    double width;
    double kernAfter;             // tightens the gap to the next letter
    std::vector<Stroke> strokes;  // font units, y up from the baseline
};

// Radius 0 is what DistanceToStroke uses to tell a straight stroke from an arc; the angles stay
// unused.
Stroke Line(double x0, double y0, double x1, double y1) { return {x0, y0, x1, y1, 0, 0, 0}; }
// The centre goes in x0 and y0, x1 and y1 stay 0, and the degrees become radians.
Stroke Arc(double cx, double cy, double r, double fromDeg, double toDeg) {
    return {cx, cy, 0, 0, r, fromDeg * kPi / 180, toDeg * kPi / 180};
}

const std::vector<Glyph>& Glyphs() {
    constexpr double kBowl = kXHeight / 2;  // bowls are circles of the x-height
    constexpr double kArch = 0.17;          // radius of the m's arches
    // Built on the first call and kept for the rest of the run, so the pointers Find returns stay
    // valid. 'l' has width 0: its stroke sits at x = 0 and the pen advances only by the gap.
    static const std::vector<Glyph> glyphs = {
        {'V', 0.62, -0.05, {Line(0, 0.70, 0.31, 0), Line(0.31, 0, 0.62, 0.70)}},
        {'e', 2 * kBowl, 0, {Line(0, kBowl, 2 * kBowl, kBowl), Arc(kBowl, kBowl, kBowl, 0, 318)}},
        {'l', 0, 0, {Line(0, 0, 0, kAscender)}},
        {'m', 4 * kArch, 0,
         {Line(0, 0, 0, kXHeight), Arc(kArch, kXHeight - kArch, kArch, 0, 180),
          Line(2 * kArch, 0, 2 * kArch, kXHeight - kArch), Arc(3 * kArch, kXHeight - kArch, kArch, 0, 180),
          Line(4 * kArch, 0, 4 * kArch, kXHeight - kArch)}},
        {'o', 2 * kBowl, 0, {Arc(kBowl, kBowl, kBowl, 0, 360)}},
        {'r', 0.28, -0.03, {Line(0, 0, 0, kXHeight), Arc(0.24, kXHeight - 0.24, 0.24, 70, 180)}},
        {'a', 2 * kBowl, 0, {Arc(kBowl, kBowl, kBowl, 0, 360), Line(2 * kBowl, 0, 2 * kBowl, kXHeight)}},
    };
    return glyphs;
}

const Glyph* Find(char letter) {
    for (const Glyph& g : Glyphs()) {
        if (g.letter == letter) return &g;
    }
    return nullptr;
}

double DistanceToStroke(const Stroke& s, double x, double y) {
    if (s.radius == 0) {
        const double dx = s.x1 - s.x0;
        const double dy = s.y1 - s.y0;
        const double len2 = dx * dx + dy * dy;
        // t is the point's projection onto the segment, clamped to the ends. A zero-length segment
        // uses its start, which skips the division. For example, segment (0,0) to (2,0) and point
        // (3,1) give t = 1 and distance √2.
        const double t = len2 == 0 ? 0 : std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / len2, 0.0, 1.0);
        return std::hypot(x - (s.x0 + t * dx), y - (s.y0 + t * dy));
    }
    // Within the arc's sweep the nearest point lies on the circle; outside
    // it, one of the two ends is nearest.
    double angle = std::atan2(y - s.y0, x - s.x0) - s.a0;
    // Wraps the angle measured from a0 into [0, 2π), so one comparison tests the sweep; -π/2
    // becomes 3π/2.
    angle -= 2 * kPi * std::floor(angle / (2 * kPi));
    // |distance to the centre − radius| is the distance to the circle. This needs a1 ≥ a0, which
    // both Arc and SetText keep. A full circle (0 to 360°) passes for every angle.
    if (angle <= s.a1 - s.a0) return std::abs(std::hypot(x - s.x0, y - s.y0) - s.radius);
    auto endDistance = [&](double a) {
        return std::hypot(x - (s.x0 + s.radius * std::cos(a)), y - (s.y0 + s.radius * std::sin(a)));
    };
    return std::min(endDistance(s.a0), endDistance(s.a1));
}

}  // namespace

std::vector<Stroke> SetText(std::string_view text, double left, double baseline, double em) {
    std::vector<Stroke> placed;
    double pen = 0;
    for (char c : text) {
        const Glyph* g = Find(c);
        // An unknown letter adds no strokes and no advance, so "Vx" is placed exactly like "V".
        if (g == nullptr) continue;
        for (const Stroke& s : g->strokes) {
            // Font units have y up; the picture has y down, which mirrors the
            // arcs' angles as well.
            Stroke p = s;
            p.x0 = left + (pen + s.x0) * em;
            p.y0 = baseline - s.y0 * em;
            p.x1 = left + (pen + s.x1) * em;
            p.y1 = baseline - s.y1 * em;
            p.radius = s.radius * em;
            // Flipping y maps an angle θ to −θ. The sweep a0..a1 becomes −a1..−a0, swapped so that
            // a0 stays below a1. The 'm' arch from 0 to 180° becomes −180 to 0°, the upper half in
            // y-down pixels.
            p.a0 = -s.a1;
            p.a1 = -s.a0;
            placed.push_back(p);
        }
        // The pen counts font units and is scaled by em only when a stroke is placed.
        pen += g->width + g->kernAfter + kLetterGap;
    }
    return placed;
}

double DistanceToStrokes(const std::vector<Stroke>& strokes, double x, double y) {
    // An empty stroke list gives infinity.
    double nearest = std::numeric_limits<double>::infinity();
    for (const Stroke& s : strokes) nearest = std::min(nearest, DistanceToStroke(s, x, y));
    return nearest;
}

}  // namespace art
