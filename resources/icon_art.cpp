#include "resources/icon_art.h"

#include <stdexcept>

#include "resources/crayon_shape.h"
#include "resources/palette16.h"

namespace art {
namespace {

// The crayons lie at 45 degrees, point up and to the right, so every edge is
// a clean pixel staircase. Positions are in diagonal pixel units: a pixel
// (x, y) lies at s = x + y across the crayons and d = x - y along them.
struct IconCrayon {
    std::uint8_t bright;
    std::uint8_t dark;
    double centre_s;// the crayon's middle line
    double butt_d;  // where its butt end sits
    double length;
};

struct IconLayout {
    CrayonShape shape;  // lengths differ per crayon; the rest is shared
    IconCrayon crayons[3];
};

IconLayout LayoutFor(int size) {
    if (size == 32) {
        return IconLayout{
            CrayonShape{0, 3.0, 5, 0.5, 0, 1.0, -10, -10, 2, 4, 0},
            {{kRed, kMaroon, 24.5, -20.5, 36}, {kYellow, kOlive, 31.5, -26.5, 51}, {kBlue, kNavy, 38.5, -15.5, 35}}};
    }
    if (size == 16) {
        return IconLayout{
            CrayonShape{0, 1.5, 2, 0.5, -1, 0.5, -10, -10, 0, 100, 0},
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
        auto part_at = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= size || y >= size) return CrayonPart::None;
            return CrayonPartAt(shape, x - y - crayon.butt_d, x + y - crayon.centre_s);
        };
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const CrayonPart part = part_at(x, y);
                if (part != CrayonPart::None) {
                    image.At(x, y) = ColourOf(part, crayon);
                } else if (part_at(x - 1, y) != CrayonPart::None || part_at(x + 1, y) != CrayonPart::None ||
                           part_at(x, y - 1) != CrayonPart::None || part_at(x, y + 1) != CrayonPart::None) {
                    // The outline rings the crayon, so even its point keeps its colour.
                    image.At(x, y) = kBlack;
                }
            }
        }
    }
    return image;
}

}  // namespace art
