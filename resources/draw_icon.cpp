// Draws the program icon and writes it in the forms the build needs:
//   program.ico            the icon file the solver windows load
//   icon32.dib, icon16.dib the two images alone, as RT_ICON resources
//   icon_group.bin         the RT_GROUP_ICON directory naming them
// Usage: draw_icon OUTPUT_DIRECTORY
// The files are kept in resources/; after changing the drawing, rebuild and
// rerun it from the repository's root:
//   g++ -std=c++20 -I. resources/draw_icon.cpp resources/icon_art.cpp resources/icon_dib.cpp \
//       resources/icon_file.cpp resources/crayon_shape.cpp -o /tmp/draw_icon && /tmp/draw_icon resources
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "resources/icon_art.h"
#include "resources/icon_dib.h"
#include "resources/icon_file.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::fprintf(stderr, "draw_icon: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icon OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::vector<art::IconEntry> images = {
        {32, 30001, art::EncodeIconDib(art::DrawCrayonIcon(32))},
        {16, 30002, art::EncodeIconDib(art::DrawCrayonIcon(16))},
    };
    const bool ok = WriteFile(dir + "program.ico", art::BuildIconFile(images)) &&
                    WriteFile(dir + "icon32.dib", images[0].dib) &&
                    WriteFile(dir + "icon16.dib", images[1].dib) &&
                    WriteFile(dir + "icon_group.bin", art::BuildIconGroup(images));
    return ok ? 0 : 1;
}
