// Every button that can be pressed and every menu item of every window has
// exactly one handler, and no handler names something that cannot be clicked.
#include <array>
#include <string>
#include <vector>

#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

using Faults = std::vector<std::wstring>;

TEST(Wiring, EveryButtonAndMenuItemOfEveryWindowHasExactlyOneHandler) {
    EXPECT_EQ(forms::DefaultInstance<Form1>::Get().WiringFaults(), Faults{});
    EXPECT_EQ(forms::DefaultInstance<Form2>::Get().WiringFaults(), Faults{});
    EXPECT_EQ(forms::DefaultInstance<Form3>::Get().WiringFaults(), Faults{});
}

// A window wired wrongly on purpose: a button with two handlers, a menu item
// with none, a disabled button that needs none, and a handler for nothing.
class MiswiredWindow : public forms::Form {
public:
    MiswiredWindow() : Form(kDescription, forms::BindClickHandlers(*this, kHandlers)) {}

private:
    void Nothing() {}

    static constexpr std::array kControls{
        forms::Button(L"Go", L"Go", {0, 0, 600, 300}, forms::kWindowFont, 0),
        forms::Button(L"Off", L"Off", {0, 400, 600, 300}, forms::kWindowFont, 1).Disabled(),
    };
    static constexpr std::array<forms::MenuItemDescription, 1> kItems{{{.name = L"Item", .caption = L"Item"}}};
    static constexpr std::array<forms::TopMenuDescription, 1> kMenu{{{.name = L"Top", .caption = L"Top", .items = kItems}}};
    static constexpr forms::FormDescription kDescription{
        .name = L"MiswiredWindow", .caption = L"", .clientWidth = 1500, .clientHeight = 1500,
        .controls = kControls, .menu = kMenu};
    static constexpr forms::ClickHandler<MiswiredWindow> kHandlers[] = {
        {L"Go", &MiswiredWindow::Nothing},
        {L"Go", &MiswiredWindow::Nothing},
        {L"Gone", &MiswiredWindow::Nothing},
    };
};

TEST(Wiring, AMissingADoubledAndAStrayHandlerAreEachNamed) {
    const MiswiredWindow window;
    EXPECT_EQ(window.WiringFaults(),
              (Faults{L"Go: 2 handlers", L"Item: 0 handlers", L"Gone: names nothing that can be clicked"}));
}

}  // namespace
}  // namespace gui_test
