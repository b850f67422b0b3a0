#include "resources/icon_art.h"

#include <stdexcept>

#include "resources/crayon_shape.h"
#include "resources/palette16.h"

namespace art {
namespace {

// The crayons lie at 45 degrees, pointing up and to the right, so that their
// sides are clean pixel staircases and their cones' sides run straight or
// in even steps. Positions are in diagonal units: pixel (x, y) lies at
// s = x + y across the crayons and d = x - y along them; a crayon's own u and
// v are d and s measured from its butt and its middle line.
struct IconCrayon {
    std::uint8_t bright;
    std::uint8_t dark;
    double middleS;
    double buttD;
    double length;
};

struct IconLayout {
    CrayonShape shape;  // all but the length, which each crayon sets
    IconCrayon crayons[3];
};

IconLayout LayoutFor(int size) {
    if (size == 32) {
        // Six diagonals of colour each (hence the half-unit middles), a
        // symmetric cone and two black wrapper bands; the middle crayon is
        // the longest and the outer ones are staggered along it.
        return IconLayout{
            {.halfWidth = 3.0, .coneLength = 5, .pointHalfWidth = 0.5, .shadeFrom = 1.0, .bandWidth = 2,
             .buttBandAt = 4},
            {{kRed, kMaroon, 24.5, -20.5, 36}, {kYellow, kOlive, 31.5, -26.5, 51}, {kBlue, kNavy, 38.5, -15.5, 35}}};
    }
    if (size == 16) {
        // Three diagonals each, too narrow for bands; the cone is cut on the
        // shadow side only, so that a pixel of colour still marks the point.
        return IconLayout{
            {.halfWidth = 1.5, .coneLength = 2, .pointHalfWidth = 0.5, .pointOffset = -1, .shadeFrom = 0.5},
            {{kRed, kMaroon, 11, -9, 18}, {kYellow, kOlive, 15, -13, 26}, {kBlue, kNavy, 19, -7, 18}}};
    }
    throw std::invalid_argument("icon sizes are 32 and 16");
}

std::uint8_t ColourOf(CrayonPart part, const IconCrayon& crayon) {
    switch (part) {
        case CrayonPart::Shade: return crayon.dark;
        case CrayonPart::Band: return kBlack;
        case CrayonPart::Highlight: return kWhite;
        default: return crayon.bright;
    }
}

}  // namespace

IndexedImage DrawCrayonIcon(int size) {
    const IconLayout layout = LayoutFor(size);
    IndexedImage image(size, size);
    for (const IconCrayon& crayon : layout.crayons) {
        CrayonShape shape = layout.shape;
        shape.length = crayon.length;
        auto partAt = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= size || y >= size) return CrayonPart::None;
            return CrayonPartAt(shape, x - y - crayon.buttD, x + y - crayon.middleS);
        };
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const CrayonPart part = partAt(x, y);
                if (part != CrayonPart::None) {
                    image.At(x, y) = ColourOf(part, crayon);
                } else if (partAt(x - 1, y) != CrayonPart::None || partAt(x + 1, y) != CrayonPart::None ||
                           partAt(x, y - 1) != CrayonPart::None || partAt(x, y + 1) != CrayonPart::None) {
                    // The outline rings the crayon, so even its point keeps its colour.
                    image.At(x, y) = kBlack;
                }
            }
        }
    }
    return image;
}

}  // namespace art
