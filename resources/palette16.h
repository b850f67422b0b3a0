/*
 * Holds a 16-entry RGB table and named indices 0 to 15 into it. Each index constant is meant as a
 * subscript of kPalette16, so the names and the table's entries must stay in the same order.
 */
#pragma once
// The standard 16-colour Windows palette, in its usual order, and the names
// the icon drawing uses for its entries.
#include <array>
#include <cstdint>

namespace art {

// One colour as three 8-bit channels, each 0 to 255; the palette and RgbImage both store colours
// this way.
struct Rgb {
    std::uint8_t r, g, b;
};

// Palette indices.
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kMaroon = 1;
inline constexpr std::uint8_t kGreen = 2;
inline constexpr std::uint8_t kOlive = 3;
inline constexpr std::uint8_t kNavy = 4;
inline constexpr std::uint8_t kPurple = 5;
inline constexpr std::uint8_t kTeal = 6;
inline constexpr std::uint8_t kSilver = 7;
inline constexpr std::uint8_t kGray = 8;
inline constexpr std::uint8_t kRed = 9;
inline constexpr std::uint8_t kLime = 10;
inline constexpr std::uint8_t kYellow = 11;
inline constexpr std::uint8_t kBlue = 12;
inline constexpr std::uint8_t kFuchsia = 13;
inline constexpr std::uint8_t kAqua = 14;
inline constexpr std::uint8_t kWhite = 15;

// Sixteen entries, one for each index above. An index above 15 is out of bounds for std::array's
// operator[].
inline constexpr std::array<Rgb, 16> kPalette16 = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

}  // namespace art
