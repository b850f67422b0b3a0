/*
 * Builds the two icon containers from one list of encoded images. Both begin with the same 6-byte
 * directory header and share the per-image fields, and they differ only in each entry's tail: the
 * .ico entry ends with a 32-bit offset into the file, and the group entry ends with a 16-bit
 * RT_ICON resource id.
 */
#include "resources/icon_file.h"

#include "resources/byte_writer.h"

namespace art {
namespace {

// The fields ICONDIRENTRY and GRPICONDIRENTRY share, up to the image size.
void WriteCommonEntry(ByteWriter& out, const IconEntry& image) {
    // Width and height are each stored in one byte, so 32 and 16 fit as they are, while 256 would
    // cast to 0.
    out.U8(static_cast<std::uint8_t>(image.size));
    out.U8(static_cast<std::uint8_t>(image.size));
    out.U8(16);  // colours
    out.U8(0);
    out.U16(1);  // planes
    out.U16(4);  // bits per pixel
    out.U32(static_cast<std::uint32_t>(image.dib.size()));
}

void WriteDirHeader(ByteWriter& out, std::size_t count) {
    out.U16(0);
    out.U16(1);  // icon, not cursor
    out.U16(static_cast<std::uint16_t>(count));
}

}  // namespace

std::vector<std::uint8_t> BuildIconFile(const std::vector<IconEntry>& images) {
    std::vector<std::uint8_t> file;
    ByteWriter out(file);
    WriteDirHeader(out, images.size());
    // Images start after the header and all the entries. For a 32-pixel image followed by a
    // 16-pixel one, the first starts at 6 + 16 × 2 = 38 and the second at 38 + 744 = 782.
    auto offset = static_cast<std::uint32_t>(kIconDirSize + kIconDirEntrySize * images.size());
    for (const IconEntry& image : images) {
        WriteCommonEntry(out, image);
        out.U32(offset);
        offset += static_cast<std::uint32_t>(image.dib.size());
    }
    for (const IconEntry& image : images) {
        file.insert(file.end(), image.dib.begin(), image.dib.end());
    }
    return file;
}

std::vector<std::uint8_t> BuildIconGroup(const std::vector<IconEntry>& images) {
    std::vector<std::uint8_t> group;
    ByteWriter out(group);
    WriteDirHeader(out, images.size());
    for (const IconEntry& image : images) {
        WriteCommonEntry(out, image);
        // The resource id takes the place of the file offset, which makes each group entry 14
        // bytes instead of 16.
        out.U16(image.resourceId);
    }
    return group;
}

}  // namespace art
