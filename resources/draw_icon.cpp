// Draws the program icon and writes it in the forms it travels in:
//   icon32.dib, icon16.dib the two images alone, as RT_ICON resources
//   icon_group.bin         the RT_GROUP_ICON directory naming them
//   program.ico            the icon as a file of its own (the program itself
//                          loads its icon from its resources)
// Usage: draw_icon OUTPUT_DIRECTORY
// The Windows build runs it into its build folder, where icon.rc finds the
// resource files; nothing it writes is kept in git.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "resources/icon_file.h"
#include "resources/program_icon.h"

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
    const std::vector<art::IconEntry> images = art::ProgramIconImages();
    bool ok = WriteFile(dir + "program.ico", art::BuildIconFile(images)) &&
              WriteFile(dir + "icon_group.bin", art::BuildIconGroup(images));
    for (const art::IconEntry& image : images) {
        ok = ok && WriteFile(dir + "icon" + std::to_string(image.size) + ".dib", image.dib);
    }
    return ok ? 0 : 1;
}
