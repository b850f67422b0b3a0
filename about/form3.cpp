#include "about/form3.h"

#include <algorithm>
#include <cstring>

#include "about/logo_picture.h"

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

const forms::ClickHandler<Form3> Form3::kClickHandlers[1] = {
    {forms::kWindowClick, &Form3::Form_Click},
};

Form3::Form3() : Form(kForm3, forms::BindClickHandlers(*this, kClickHandlers)) {}

void Form3::Form_Click() { Unload(); }

void Form3::Paint(HDC dc) {
    // The picture at its own size, top-left on top-left, clipped by the client
    // area and never scaled, straight from the linked bytes: one row at a time
    // and only as wide as what shows, so only the bytes on screen are read.
    const auto file = about::LogoBitmapFile();
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER info;
    if (file.size() < sizeof(fileHeader) + sizeof(info)) return;
    std::memcpy(&fileHeader, file.data(), sizeof(fileHeader));
    std::memcpy(&info, file.data() + sizeof(fileHeader), sizeof(info));
    const LONG width = info.biWidth, height = info.biHeight;
    const auto stride = static_cast<std::size_t>(((width * info.biBitCount + 31) / 32) * 4);
    RECT client;
    ::GetClientRect(Window(), &client);
    const LONG rows = std::min<LONG>(height, client.bottom);
    const LONG columns = std::min<LONG>(width, client.right);
    BITMAPINFOHEADER row = info;
    row.biWidth = columns;
    row.biHeight = 1;
    row.biSizeImage = 0;
    for (LONG y = 0; y < rows; ++y) {
        // A bottom-up bitmap stores its top row last.
        const unsigned char* bits = file.data() + fileHeader.bfOffBits + static_cast<std::size_t>(height - 1 - y) * stride;
        ::SetDIBitsToDevice(dc, 0, y, static_cast<DWORD>(columns), 1, 0, 0, 0, 1, bits,
                            reinterpret_cast<const BITMAPINFO*>(&row), DIB_RGB_COLORS);
    }
}
