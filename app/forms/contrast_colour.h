#pragma once
// Text and fraction bars on a result label take black or white, whichever
// contrasts more with the label's background (a system colour that follows
// the user's scheme and may be dark).
#include <cmath>
#include <cstdint>

namespace forms {

struct Rgb {
    std::uint8_t red, green, blue;
};

// True when black contrasts more with `background` than white does (WCAG
// contrast ratio on the sRGB relative luminance).
inline bool BlackContrastsMore(Rgb background) {
    auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(background.red) + 0.7152 * linear(background.green) + 0.0722 * linear(background.blue);
    const double againstBlack = (luminance + 0.05) / 0.05;
    const double againstWhite = 1.05 / (luminance + 0.05);
    return againstBlack >= againstWhite;
}

}  // namespace forms
