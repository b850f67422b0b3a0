#include "about/logo_picture.h"

// VELMORA_LOGO_PATH is the bitmap that the build draws; the assembler takes
// its bytes as they are.
#define VELMORA_STRINGIFY2(x) #x
#define VELMORA_STRINGIFY(x) VELMORA_STRINGIFY2(x)

asm(".section .rdata,\"dr\"\n"
    ".balign 16\n"
    "velmora_logo_begin:\n"
    ".incbin \"" VELMORA_STRINGIFY(VELMORA_LOGO_PATH) "\"\n"
    "velmora_logo_end:\n"
    ".text\n");

extern "C" const unsigned char velmora_logo_begin[];
extern "C" const unsigned char velmora_logo_end[];

namespace about {

std::span<const unsigned char> LogoBitmapFile() {
    return {velmora_logo_begin, static_cast<std::size_t>(velmora_logo_end - velmora_logo_begin)};
}

}  // namespace about
