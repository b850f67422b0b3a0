#pragma once
// The two containers an icon travels in: the .ico file (directory plus the
// images) and the RT_GROUP_ICON resource (directory naming RT_ICON ids).
#include <cstdint>
#include <vector>

namespace art {

struct IconEntry {
    int size;                        // width and height in pixels
    std::uint16_t resourceId;        // its RT_ICON id in the executable
    std::vector<std::uint8_t> dib;   // the encoded 16-colour image
};

inline constexpr std::uint32_t kIconDirSize = 6;
inline constexpr std::uint32_t kIconDirEntrySize = 16;
inline constexpr std::uint32_t kGroupIconEntrySize = 14;

// ICONDIR, one ICONDIRENTRY per image, then the images in order.
std::vector<std::uint8_t> BuildIconFile(const std::vector<IconEntry>& images);

// GRPICONDIR and one GRPICONDIRENTRY per image.
std::vector<std::uint8_t> BuildIconGroup(const std::vector<IconEntry>& images);

}  // namespace art
