// The About window: borderless, ownerless, no taskbar button, the logo drawn
// one picture pixel to one screen pixel, and a click anywhere closes it.
#include "about/logo_picture.h"
#include "app/forms/event_loop.h"
#include "app/forms/win_handle.h"
#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

using AboutTest = FreshWindowTest<Form3>;

// The colour of one pixel of the picture, counted from its top-left corner.
COLORREF PicturePixel(int x, int y) {
    const auto file = about::LogoBitmapFile();
    const auto le32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24);
    };
    const std::size_t offset = le32(10), width = le32(18), height = le32(22);
    const std::size_t stride = width * 3;
    const std::size_t at = offset + (height - 1 - static_cast<std::size_t>(y)) * stride + static_cast<std::size_t>(x) * 3;
    return RGB(file[at + 2], file[at + 1], file[at]);
}

TEST_F(AboutTest, BorderlessOwnerlessWithoutTaskbarButtonIconOrMenu) {
    const HWND window = form().Window();
    const auto style = ::GetWindowLongPtrW(window, GWL_STYLE);
    const auto exStyle = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(::GetWindow(window, GW_OWNER), nullptr);
    EXPECT_EQ(::GetMenu(window), nullptr);
    EXPECT_EQ(::SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(WindowText(window), L"Form3");
    RECT client = ClientRect(window), whole;
    ::GetWindowRect(window, &whole);
    EXPECT_EQ(client.right, 263);
    EXPECT_EQ(client.bottom, 126);
    EXPECT_EQ(whole.right - whole.left, 263);  // the whole window is client area
    EXPECT_EQ(::GetWindow(window, GW_CHILD), nullptr);
}

TEST_F(AboutTest, ThePictureIsDrawnAtItsOwnSizeFromTheTopLeftCorner) {
    const auto file = about::LogoBitmapFile();
    ASSERT_EQ(file.size(), 11943990u);
    ::UpdateWindow(form().Window());
    const forms::WindowDc dc(form().Window());
    // A row through the logo, and the white strip on the right edge.
    int differing = 0, nonWhite = 0;
    for (int x = 0; x < 263; ++x) {
        const COLORREF shown = ::GetPixel(dc.get(), x, 60);
        if (shown != PicturePixel(x, 60)) ++differing;
        if (shown != RGB(255, 255, 255)) ++nonWhite;
    }
    EXPECT_EQ(::GetPixel(dc.get(), 262, 125), RGB(255, 255, 255));
    EXPECT_EQ(differing, 0);
    EXPECT_GT(nonWhite, 0);
}

TEST_F(AboutTest, ShowingItAgainLeavesOneWindow) {
    const HWND window = form().Window();
    form().Show();
    EXPECT_EQ(form().Window(), window);
    EXPECT_EQ(CountWindowsOfClass(L"Form3"), 1);
}

TEST_F(AboutTest, AClickOnTheWhiteStripClosesIt) {
    RECT r;
    ::GetWindowRect(form().Window(), &r);
    ClickAt({r.right - 2, (r.top + r.bottom) / 2});
    EXPECT_TRUE(PumpUntil([] { return !form().IsLoaded(); }));
    EXPECT_EQ(CountWindowsOfClass(L"Form3"), 0);
}

TEST_F(AboutTest, OnlyAPressAndAReleaseBothInsideAreAClick) {
    RECT r;
    ::GetWindowRect(form().Window(), &r);
    const POINT inside{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    const POINT outside{r.right + 40, inside.y};
    DragFromTo(inside, outside);
    EXPECT_TRUE(form().IsLoaded());
    DragFromTo(outside, inside);
    EXPECT_TRUE(form().IsLoaded());
    ClickAt(inside);
    EXPECT_TRUE(PumpUntil([] { return !form().IsLoaded(); }));
}

TEST_F(AboutTest, AsTheLastWindowItsClickEndsTheProgram) {
    ClickCentre(form().Window(), false);
    forms::RunEventLoop();  // the click unloads the last window, and the loop ends
    EXPECT_FALSE(form().IsLoaded());
    EXPECT_EQ(forms::Form::LoadedCount(), 0);
}

}  // namespace
}  // namespace gui_test
