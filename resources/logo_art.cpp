/*
 * Paints the logo on white in a fixed order. The three crayons come first; they share one
 * CrayonShape and differ only in length, butt and sideways offset. The name and the coloured rule
 * follow. Every step blends over what is already there, so where crayons overlap the blue one
 * covers the yellow, which covers the red, and the text and bars sit on top of the crayons.
 */
#include "resources/logo_art.h"

#include <algorithm>
#include <cmath>

#include "resources/crayon_shape.h"
#include "resources/stroke_font.h"

namespace art {
namespace {

constexpr Rgb kWhitePaper{255, 255, 255};
constexpr Rgb kInk{46, 54, 72};

struct CrayonColours {
    Rgb body, shade, highlight, band, outline;
};

constexpr CrayonColours kRedCrayon{{222, 52, 48}, {176, 30, 34}, {240, 122, 112}, {120, 18, 22}, {112, 20, 24}};
constexpr CrayonColours kYellowCrayon{{252, 202, 40}, {222, 160, 16}, {255, 232, 130}, {150, 100, 8}, {140, 96, 10}};
constexpr CrayonColours kBlueCrayon{{44, 104, 212}, {28, 70, 166}, {120, 168, 238}, {16, 40, 110}, {16, 38, 104}};

struct PlacedCrayon {
    const CrayonColours* colours;
    double across;  // offset of its middle line from the emblem's, towards the shadow
    double butt;    // where its butt lies along the axis, from the emblem's centre
    double length;
};

// The crayons lie at 45 degrees pointing up and to the right, like the icon's.
constexpr double kEmblemX = 59;
constexpr double kEmblemY = 63;
constexpr double kHalfWidth = 8.5;
constexpr double kOutline = 1.4;
// Each pixel takes 4 × 4 = 16 samples, so its coverage comes in sixteenths.
constexpr int kSamples = 4;  // per pixel and axis

Rgb ColourOf(CrayonPart part, const CrayonColours& c) {
    switch (part) {
        case CrayonPart::Shade: return c.shade;
        case CrayonPart::Highlight: return c.highlight;
        case CrayonPart::Band: return c.band;
        default: return c.body;
    }
}

void DrawCrayon(RgbImage& image, const CrayonShape& shape, const PlacedCrayon& crayon) {
    // Multiplying by k = √0.5 turns the axes through 45°: u = (px − py)·k and v = (px + py)·k.
    // Because y grows downward, the point (10, −10) from the emblem centre gives u ≈ 14.14 and v =
    // 0, which lies on the middle line up and to the right.
    const double k = std::sqrt(0.5);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            double r = 0, g = 0, b = 0;
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double px = x + (sx + 0.5) / kSamples - kEmblemX;
                    const double py = y + (sy + 0.5) / kSamples - kEmblemY;
                    const double u = (px - py) * k - crayon.butt;
                    const double v = (px + py) * k - crayon.across;
                    const CrayonPart part = CrayonPartAt(shape, u, v);
                    if (part == CrayonPart::None) continue;
                    // A sample within kOutline = 1.4 of the hexagon's edge takes the outline
                    // colour, so each crayon gets a dark rim on the inside of its shape.
                    const Rgb c = CrayonDistance(shape, u, v) > -kOutline ? crayon.colours->outline
                                                                           : ColourOf(part, *crayon.colours);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++inside;
                }
            }
            if (inside == 0) continue;
            // Colour is averaged over the inside samples only, and coverage is passed separately
            // as the blend weight. With 12 of 16 samples inside, the mean colour is blended at
            // 0.75, and the + 0.5 rounds the mean to the nearest byte.
            auto average = [inside](double sum) { return static_cast<std::uint8_t>(sum / inside + 0.5); };
            image.Blend(x, y, {average(r), average(g), average(b)}, inside / double(kSamples * kSamples));
        }
    }
}

void DrawName(RgbImage& image) {
    constexpr double kEm = 32.5;
    constexpr double kPen = 2.0;  // half the stroke width, in pixels
    constexpr double kLeft = 119;
    constexpr double kBaseline = 70;
    // Sets the name with its left end at x = 119 and its baseline at y = 70, using a 32.5-pixel
    // em.
    const std::vector<Stroke> strokes = SetText("Velmora", kLeft, kBaseline, kEm);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double d = DistanceToStrokes(strokes, x + 0.5, y + 0.5);
            // The weight falls linearly as distance grows, reaching 0.5 at d = 2.0, the pen's
            // edge, and 0 at d = 2.5.
            if (d < kPen + 1) image.Blend(x, y, kInk, kPen + 0.5 - d);
        }
    }
}

// Three short bars in the crayons' colours under the name.
void DrawColourRule(RgbImage& image) {
    // Rows 83, 84 and 85 are fully covered vertically, while partial cover happens only at the
    // bars' fractional left and right ends.
    constexpr double kLeft = 117, kRight = 249, kTop = 83, kBottom = 86, kGap = 4;
    // (249 − 117 − 2 × 4) / 3 ≈ 41.33, so the bars start at x = 117, 162.33 and 207.67.
    const double third = (kRight - kLeft - 2 * kGap) / 3;
    const Rgb colours[] = {kRedCrayon.body, kYellowCrayon.body, kBlueCrayon.body};
    for (int i = 0; i < 3; ++i) {
        const double x0 = kLeft + i * (third + kGap);
        const double x1 = x0 + third;
        for (int y = static_cast<int>(kTop); y < static_cast<int>(kBottom); ++y) {
            for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); ++x) {
                // This is the share of pixel column x that lies inside [x0, x1]. For column 162 of
                // the second bar it is min(163, 203.67) − max(162, 162.33) ≈ 0.67.
                const double cover = std::min(x + 1.0, x1) - std::max(double(x), x0);
                image.Blend(x, y, colours[i], cover);
            }
        }
    }
}

}  // namespace

RgbImage DrawLogo() {
    RgbImage image(kLogoWidth, kLogoHeight, kWhitePaper);
    // The cone starts 14 units before each crayon's length. Among the shared fields, only the
    // length changes per crayon.
    const CrayonShape shape{.halfWidth = kHalfWidth, .coneLength = 14, .pointHalfWidth = 2.0, .shadeFrom = 3.5,
                            .highlightFrom = -6.5, .highlightTo = -4, .bandWidth = 3.5, .buttBandAt = 10,
                            .collarGap = 6};
    // Middle lines sit 20 apart, and each crayon is 17 wide, which leaves 3-unit gaps between
    // them. Along the axis the crayons span −43 to 37, −52 to 50 and −35 to 45 from the emblem's
    // centre.
    const PlacedCrayon crayons[] = {
        {&kRedCrayon, -20, -43, 80},
        {&kYellowCrayon, 0, -52, 102},
        {&kBlueCrayon, 20, -35, 80},
    };
    for (const PlacedCrayon& crayon : crayons) {
        CrayonShape placed = shape;
        placed.length = crayon.length;
        DrawCrayon(image, placed, crayon);
    }
    DrawName(image);
    DrawColourRule(image);
    return image;
}

}  // namespace art
