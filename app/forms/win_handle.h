#pragma once
// Owning holders for Win32 handles: each handle type is released by its own
// function when the holder goes, so no window or GDI object leaks on any way
// out of a handler.
#include <windows.h>

#include <memory>
#include <type_traits>

namespace forms {

template <class Handle, auto Release>
struct HandleDeleter {
    using pointer = Handle;
    void operator()(Handle h) const noexcept {
        if (h) Release(h);
    }
};

template <class Handle, auto Release>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Handle, Release>>;

inline void DeleteGdiObject(HGDIOBJ object) noexcept { ::DeleteObject(object); }
inline void DestroyMenuHandle(HMENU menu) noexcept { ::DestroyMenu(menu); }
inline void DestroyAccelerators(HACCEL table) noexcept { ::DestroyAcceleratorTable(table); }
inline void DestroyIconHandle(HICON icon) noexcept { ::DestroyIcon(icon); }
inline void DestroyWindowHandle(HWND window) noexcept { ::DestroyWindow(window); }

using UniqueFont = UniqueHandle<HFONT, DeleteGdiObject>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenuHandle>;
using UniqueAccelerators = UniqueHandle<HACCEL, DestroyAccelerators>;
using UniqueIcon = UniqueHandle<HICON, DestroyIconHandle>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindowHandle>;

// A window's DC (the screen's, for measuring, without a window), released on
// every way out.
class WindowDc {
public:
    explicit WindowDc(HWND window = nullptr) : window_(window), dc_(::GetDC(window)) {}
    ~WindowDc() { ::ReleaseDC(window_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace forms
