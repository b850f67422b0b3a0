#pragma once
// The maker's logo: a Windows bitmap file linked into the executable's
// read-only data, so that it stays mapped from the file and is never copied.
#include <cstddef>
#include <span>

namespace about {

std::span<const unsigned char> LogoBitmapFile();

}  // namespace about
