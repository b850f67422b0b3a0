#include "resources/icon_dib.h"

#include "resources/byte_writer.h"
#include "resources/palette16.h"

namespace art {

std::vector<std::uint8_t> EncodeIconDib(const IndexedImage& image) {
    const std::uint32_t colourRow = DibRowBytes(image.width, 4);
    const std::uint32_t maskRow = DibRowBytes(image.width, 1);
    const auto rows = static_cast<std::uint32_t>(image.height);

    std::vector<std::uint8_t> dib;
    ByteWriter out(dib);
    out.U32(kInfoHeaderSize);
    out.I32(image.width);
    out.I32(image.height * 2);  // colour bits and mask stacked
    out.U16(1);                 // planes
    out.U16(4);                 // bits per pixel
    out.U32(0);                 // BI_RGB
    out.U32((colourRow + maskRow) * rows);
    out.I32(0);
    out.I32(0);
    out.U32(0);  // colours used: all 16
    out.U32(0);
    for (const Rgb& c : kPalette16) {
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }

    // Transparent pixels are black in the colour bits and set in the mask, so
    // the screen shows through unchanged instead of being inverted.
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = image.At(x, y);
            const std::uint8_t nibble = index == kTransparent ? 0 : static_cast<std::uint8_t>(index & 0x0F);
            const int shift = x % 2 == 0 ? 4 : 0;
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(nibble << shift);
        }
        dib.insert(dib.end(), row.begin(), row.end());
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == kTransparent) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        dib.insert(dib.end(), row.begin(), row.end());
    }
    return dib;
}

}  // namespace art
