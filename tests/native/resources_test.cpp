// The program icon and the About picture, as their writers draw them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "resources/icon_file.h"
#include "resources/logo_art.h"
#include "resources/logo_bitmap.h"
#include "resources/palette16.h"
#include "resources/program_icon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian reads; at() throws on a short buffer instead of reading past its end.
std::uint32_t U16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8;
}
std::uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
// Copies size bytes starting at offset at.
Bytes Slice(const Bytes& b, std::size_t at, std::size_t size) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + size));
}

// The standard 16-colour Windows palette as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// One image of the icon, with the expected DIB size, its offset in the .ico and its id in the
// group.
struct IconImageCase {
    int size;
    std::uint32_t bytes;
    std::uint32_t offset;  // in program.ico
    std::uint16_t id;      // RT_ICON id in the icon group
};

// Sizes follow from the DIB layout: 40 + 64 + 32 × (16 + 4) = 744. The first image starts after a
// 6-byte header and two 16-byte entries, at 38, and the second starts at 38 + 744 = 782.
constexpr IconImageCase kIconImages[] = {
    {32, 744, 38, 30001},
    {16, 296, 782, 30002},
};

// The files draw_icon writes, made the way it makes them.
class IconFiles : public ::testing::Test {
protected:
    // Built once for the whole suite and kept on the heap until TearDownTestSuite; every test
    // reads them through these pointers.
    static void SetUpTestSuite() {
        images_ = new std::vector<art::IconEntry>(art::ProgramIconImages());
        ico_ = new Bytes(art::BuildIconFile(*images_));
        group_ = new Bytes(art::BuildIconGroup(*images_));
    }
    static void TearDownTestSuite() {
        delete images_;
        delete ico_;
        delete group_;
    }
    // The bytes of one image, cut out of the .ico at its directory offset.
    static Bytes Image(const IconImageCase& c) { return Slice(*ico_, c.offset, c.bytes); }

    static inline std::vector<art::IconEntry>* images_ = nullptr;
    static inline Bytes* ico_ = nullptr;
    static inline Bytes* group_ = nullptr;
};

// After the 6-byte header (reserved 0, type 1, count 2) come 16-byte entries. The file ends at 782
// + 296 = 1078.
TEST_F(IconFiles, IcoFileHasTwoSixteenColourImagesInItsDirectory) {
    const Bytes& ico = *ico_;
    ASSERT_EQ(ico.size(), 1078u);
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u);  // icon, not cursor
    EXPECT_EQ(U16(ico, 4), 2u);
    for (std::size_t i = 0; i < std::size(kIconImages); ++i) {
        const IconImageCase& c = kIconImages[i];
        SCOPED_TRACE(c.size);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico[entry], c.size);
        EXPECT_EQ(ico[entry + 1], c.size);
        EXPECT_EQ(ico[entry + 2], 16);  // colours
        EXPECT_EQ(ico[entry + 3], 0);
        EXPECT_EQ(U16(ico, entry + 4), 1u);  // planes
        EXPECT_EQ(U16(ico, entry + 6), 4u);  // bits per pixel
        EXPECT_EQ(U32(ico, entry + 8), c.bytes);
        EXPECT_EQ(U32(ico, entry + 12), c.offset);
    }
}

// The height field is twice the rows because it covers the colour bits and the mask. Each 4-bit
// colour row holds size/2 bytes. A 16-pixel mask row is (16 + 31) / 32 × 4 = 4 bytes, so the image
// data is 16 × (8 + 4) = 192 bytes. The 64 bytes are 16 palette entries of 4 bytes each.
TEST_F(IconFiles, EachImageIsAFourBitDibWithTheStandardPalette) {
    for (const IconImageCase& c : kIconImages) {
        SCOPED_TRACE(c.size);
        const Bytes dib = Image(c);
        const auto rows = static_cast<std::uint32_t>(c.size);
        EXPECT_EQ(U32(dib, 0), 40u);
        EXPECT_EQ(U32(dib, 4), rows);
        EXPECT_EQ(U32(dib, 8), 2 * rows);  // colour bits and mask
        EXPECT_EQ(U16(dib, 12), 1u);
        EXPECT_EQ(U16(dib, 14), 4u);
        EXPECT_EQ(U32(dib, 16), 0u);  // uncompressed
        // Colour rows of size/2 bytes and mask rows padded to 32 bits.
        const std::uint32_t maskRow = (rows + 31) / 32 * 4;
        EXPECT_EQ(U32(dib, 20), rows * (rows / 2 + maskRow));
        EXPECT_EQ(40 + 64 + rows * (rows / 2 + maskRow), c.bytes);
        for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
            // RGBQUAD: blue, green, red, 0; read little-endian that is 0x00RRGGBB.
            EXPECT_EQ(U32(dib, 40 + 4 * i), kStandardPalette[i]) << "palette entry " << i;
        }
    }
}

// The images used as resources must be the very bytes stored in the .ico, in the same order.
TEST_F(IconFiles, ResourceImagesEqualTheIcoImagesByteForByte) {
    ASSERT_EQ(images_->size(), std::size(kIconImages));
    for (std::size_t i = 0; i < std::size(kIconImages); ++i) {
        const IconImageCase& c = kIconImages[i];
        SCOPED_TRACE(c.size);
        EXPECT_EQ((*images_)[i].dib, Image(c));
    }
}

// Group entries are 14 bytes, ending in a 16-bit resource id instead of the .ico's 32-bit offset,
// so the group is 6 + 2 × 14 = 34 bytes.
TEST_F(IconFiles, IconGroupNamesTheTwoImagesById) {
    const Bytes& group = *group_;
    ASSERT_EQ(group.size(), 6u + 2 * 14);
    EXPECT_EQ(U16(group, 0), 0u);
    EXPECT_EQ(U16(group, 2), 1u);
    EXPECT_EQ(U16(group, 4), 2u);
    for (std::size_t i = 0; i < std::size(kIconImages); ++i) {
        const IconImageCase& c = kIconImages[i];
        SCOPED_TRACE(c.size);
        const std::size_t entry = 6 + 14 * i;
        EXPECT_EQ(group[entry], c.size);
        EXPECT_EQ(group[entry + 1], c.size);
        EXPECT_EQ(group[entry + 2], 16);
        EXPECT_EQ(U16(group, entry + 4), 1u);
        EXPECT_EQ(U16(group, entry + 6), 4u);
        EXPECT_EQ(U32(group, entry + 8), c.bytes);
        EXPECT_EQ(U16(group, entry + 12), c.id);
    }
}

// A masked pixel must be black in the colour bits, or the icon would invert
// the screen behind it instead of letting it show through.
TEST_F(IconFiles, TransparentPixelsAreBlackAndTheCrayonsAreRedYellowAndBlue) {
    // Walks every pixel of both images: mask bits are read most significant first, and colour
    // indices take the high nibble for even x.
    for (const IconImageCase& c : kIconImages) {
        SCOPED_TRACE(c.size);
        const Bytes dib = Image(c);
        const auto n = static_cast<std::size_t>(c.size);
        const std::size_t colourRow = n / 2;
        const std::size_t maskRow = (n + 31) / 32 * 4;
        const std::size_t colours = 40 + 64;
        const std::size_t mask = colours + colourRow * n;
        std::array<int, 16> seen{};
        bool cornerTransparent = true;
        for (std::size_t row = 0; row < n; ++row) {
            for (std::size_t x = 0; x < n; ++x) {
                const bool transparent = dib[mask + row * maskRow + x / 8] >> (7 - x % 8) & 1;
                const int index = dib[colours + row * colourRow + x / 2] >> (x % 2 == 0 ? 4 : 0) & 0x0F;
                if (transparent) {
                    EXPECT_EQ(index, 0) << "pixel " << x << " of stored row " << row;
                } else {
                    ++seen[static_cast<std::size_t>(index)];
                }
                // Every corner pixel must be masked out.
                const bool corner = (row == 0 || row == n - 1) && (x == 0 || x == n - 1);
                if (corner && !transparent) cornerTransparent = false;
            }
        }
        EXPECT_TRUE(cornerTransparent);
        EXPECT_GT(seen[art::kRed], 0) << "red";
        EXPECT_GT(seen[art::kYellow], 0) << "yellow";
        EXPECT_GT(seen[art::kBlue], 0) << "blue";
    }
}

// A 14-byte file header plus a 40-byte info header comes to 54. Rows are 2304 × 3 = 6912 bytes, a
// multiple of 4, so they carry no padding; 54 + 1728 × 6912 = 11943990.
constexpr std::size_t kDataOffset = 54;
constexpr std::size_t kRowBytes = 2304 * 3;
constexpr std::size_t kRows = 1728;

// Offset of picture pixel (x, y), y counted from the top, in the bottom-up file.
std::size_t PixelAt(std::size_t x, std::size_t y) { return kDataOffset + (kRows - 1 - y) * kRowBytes + x * 3; }

// The full picture is drawn and encoded once for the suite and freed afterwards.
class LogoPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { file_ = new Bytes(art::EncodeLogoBitmap(art::DrawLogo())); }
    static void TearDownTestSuite() { delete file_; }
    static inline Bytes* file_ = nullptr;
};

// Each header field is checked at its offset and width; the image size is 1728 × 6912 = 11943936.
TEST_F(LogoPicture, HeaderDescribesA2304By1728TwentyFourBitBottomUpBitmap) {
    const Bytes& file = *file_;
    ASSERT_EQ(file.size(), 11943990u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    struct Field {
        const char* name;
        std::size_t at;
        int width;
        std::uint32_t value;
    };
    const Field fields[] = {
        {"file size", 2, 4, 11943990}, {"reserved 1", 6, 2, 0},   {"reserved 2", 8, 2, 0},
        {"data offset", 10, 4, 54},    {"info size", 14, 4, 40},  {"width", 18, 4, 2304},
        {"height", 22, 4, 1728},       {"planes", 26, 2, 1},      {"bits", 28, 2, 24},
        {"compression", 30, 4, 0},     {"image size", 34, 4, 11943936},
        {"x pixels per metre", 38, 4, 0}, {"y pixels per metre", 42, 4, 0},
        {"colours used", 46, 4, 0},    {"colours important", 50, 4, 0},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(f.width == 2 ? U16(file, f.at) : U32(file, f.at), f.value) << f.name;
    }
}

// Ink may appear only in the 260 × 126 corner. FAIL ends the test at the first stray pixel, not at
// each of millions.
TEST_F(LogoPicture, EverythingOutsideTheTopLeftCornerIsWhite) {
    const Bytes& file = *file_;
    ASSERT_EQ(file.size(), kDataOffset + kRows * kRowBytes);
    std::size_t inkedInCorner = 0;
    for (std::size_t y = 0; y < kRows; ++y) {
        for (std::size_t x = 0; x < 2304; ++x) {
            const std::size_t at = PixelAt(x, y);
            const bool white = file[at] == 255 && file[at + 1] == 255 && file[at + 2] == 255;
            if (x < 260 && y < 126) {
                inkedInCorner += white ? 0 : 1;
            } else if (!white) {
                FAIL() << "pixel (" << x << ", " << y << ") is not white";
            }
        }
    }
    EXPECT_GT(inkedInCorner, 0u) << "the logo is missing";
}

// A 3 × 2 logo is placed in the full-size file, so its pixels sit at the same offsets PixelAt
// gives for the whole picture. Each pixel is stored with its three bytes reversed.
TEST(LogoBitmap, PlacesTheLogoTopLeftInBlueGreenRedOrder) {
    art::RgbImage logo(3, 2, {255, 255, 255});
    logo.At(0, 0) = {10, 20, 30};
    logo.At(2, 1) = {40, 50, 60};
    const Bytes file = art::EncodeLogoBitmap(logo);
    const Bytes topLeft = Slice(file, PixelAt(0, 0), 3);
    const Bytes lowerRight = Slice(file, PixelAt(2, 1), 3);
    EXPECT_EQ(topLeft, (Bytes{30, 20, 10}));
    EXPECT_EQ(lowerRight, (Bytes{60, 50, 40}));
    // The first stored row is the picture's bottom row: white.
    EXPECT_EQ(Slice(file, kDataOffset, 3), (Bytes{255, 255, 255}));
}

// Each size is one pixel too wide or too tall for the 260 × 126 corner; that corner exactly is
// still accepted.
TEST(LogoBitmap, RefusesALogoLargerThanItsCorner) {
    for (const auto& [w, h] : {std::pair{261, 126}, std::pair{260, 127}}) {
        EXPECT_THROW(art::EncodeLogoBitmap(art::RgbImage(w, h, {0, 0, 0})), std::invalid_argument) << w << "x" << h;
    }
    EXPECT_NO_THROW(art::EncodeLogoBitmap(art::RgbImage(260, 126, {0, 0, 0})));
}

}  // namespace
