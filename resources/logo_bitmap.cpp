/*
 * Writes a complete 24-bit BMP. The 14-byte file header and 40-byte info header come first. The
 * buffer is then grown to the full file size with 0xFF bytes, which makes every pixel white, and
 * the logo's pixels are finally copied over the top-left corner in BGR order. An oversized logo is
 * rejected before any byte is written.
 */
#include "resources/logo_bitmap.h"

#include <stdexcept>

#include "resources/byte_writer.h"
#include "resources/logo_art.h"

namespace art {

std::vector<std::uint8_t> EncodeLogoBitmap(const RgbImage& logo) {
    if (logo.width > kLogoWidth || logo.height > kLogoHeight) {
        throw std::invalid_argument("the logo must fit the picture's top-left corner");
    }
    std::vector<std::uint8_t> file;
    file.reserve(kPictureFileSize);
    ByteWriter out(file);
    out.U8('B');
    out.U8('M');
    out.U32(kPictureFileSize);
    out.U16(0);
    out.U16(0);
    out.U32(kPixelDataOffset);
    out.U32(40);
    out.I32(kPictureWidth);
    out.I32(kPictureHeight);  // positive: bottom-up rows
    out.U16(1);
    out.U16(24);
    out.U32(0);  // BI_RGB
    out.U32(kPictureDataSize);
    out.I32(0);
    out.I32(0);
    out.U32(0);
    out.U32(0);

    // At this point the headers fill exactly kPixelDataOffset = 54 bytes, so the white fill begins
    // at the first pixel byte.
    file.resize(kPictureFileSize, 0xFF);
    for (int y = 0; y < logo.height; ++y) {
        // Picture row y is stored (height - 1 - y) rows into the pixel data.
        const std::size_t row = kPixelDataOffset + static_cast<std::size_t>(kPictureHeight - 1 - y) * kPictureRowBytes;
        for (int x = 0; x < logo.width; ++x) {
            const Rgb& p = logo.At(x, y);
            std::uint8_t* bgr = &file[row + static_cast<std::size_t>(x) * 3];
            bgr[0] = p.b;
            bgr[1] = p.g;
            bgr[2] = p.r;
        }
    }
    return file;
}

}  // namespace art
