// Show, Unload, closing from the title bar and the end of the event loop.
#include "app/forms/event_loop.h"
#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

TEST_F(Form1Test, ShowingALoadedWindowKeepsWhatItShows) {
    const HWND window = form().Window();
    TypeText(L"42");
    form().Show();
    EXPECT_EQ(form().Window(), window);
    EXPECT_EQ(text(L"Text2"), L"42");
}

TEST_F(Form1Test, UnloadThenShowLoadsAfreshFromTheDescription) {
    TypeText(L"42");
    form().SetText(L"Label10", L"3");
    form().Unload();
    EXPECT_FALSE(form().IsLoaded());
    EXPECT_EQ(forms::Form::LoadedCount(), 0);
    form().Show();
    ASSERT_TRUE(form().IsLoaded());
    EXPECT_EQ(text(L"Text2"), L"");
    EXPECT_EQ(text(L"Label10"), L"");
    EXPECT_TRUE(PumpUntil([] { return ::GetFocus() == control(L"Text2"); }));
}

TEST_F(Form1Test, ClosingTheLastWindowFromItsTitleBarEndsTheEventLoop) {
    ::PostMessageW(form().Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    forms::RunEventLoop();  // returns once the close has unloaded the last window
    EXPECT_FALSE(form().IsLoaded());
    EXPECT_EQ(forms::Form::LoadedCount(), 0);
}

}  // namespace
}  // namespace gui_test
