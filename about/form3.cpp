#include "form3.h"

#include <algorithm>
#include <cstring>

#include "logo_picture.h"

namespace {

constexpr forms::FormDescription kForm3{
    .name = L"Form3",
    .caption = L"Form3",  // stands in no title bar
    .clientWidth = 3945,
    .clientHeight = 1890,
    .border = forms::BorderStyle::None,
    .programIcon = false,
    .showInTaskbar = false,
};

}  // namespace

Form3::Form3() : Form(kForm3) {}

void Form3::Form_Click() { Unload(); }

void Form3::Paint(HDC dc) {
    // The picture at its own size, top-left on top-left, clipped by the client
    // area and never scaled. A bottom-up bitmap keeps its top rows last, so
    // only the rows on screen are handed over; the rest is never touched.
    const auto file = about::LogoBitmapFile();
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER info;
    if (file.size() < sizeof(fileHeader) + sizeof(info)) return;
    std::memcpy(&fileHeader, file.data(), sizeof(fileHeader));
    std::memcpy(&info, file.data() + sizeof(fileHeader), sizeof(info));
    const LONG width = info.biWidth, height = info.biHeight;
    const LONG stride = ((width * info.biBitCount + 31) / 32) * 4;
    RECT client;
    ::GetClientRect(Window(), &client);
    const LONG rows = std::min<LONG>(height, client.bottom);
    const LONG columns = std::min<LONG>(width, client.right);
    if (rows <= 0 || columns <= 0) return;
    BITMAPINFOHEADER shown = info;
    shown.biHeight = rows;
    shown.biSizeImage = 0;
    const unsigned char* bits = file.data() + fileHeader.bfOffBits + static_cast<std::size_t>((height - rows) * stride);
    ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(columns), static_cast<DWORD>(rows), 0, 0, 0,
                        static_cast<UINT>(rows), bits, reinterpret_cast<const BITMAPINFO*>(&shown), DIB_RGB_COLORS);
}
