// Writes the About window's picture: the logo in the top-left corner of a
// large white 24-bit BMP. The build runs it instead of keeping 12 MB in git.
// Usage: draw_logo OUTPUT.bmp
#include <cstdio>
#include <exception>
#include <fstream>
#include <vector>

#include "resources/logo_art.h"
#include "resources/logo_bitmap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_logo OUTPUT.bmp\n");
        return 2;
    }
    try {
        const std::vector<std::uint8_t> file = art::EncodeLogoBitmap(art::DrawLogo());
        std::ofstream out(argv[1], std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "draw_logo: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_logo: %s\n", e.what());
        return 1;
    }
    return 0;
}
