#include "linear/form1_description.h"

#include <array>

#include "app/project_header.h"
#include "solver_shared/solver_menu_bar.h"

namespace linear {
namespace {

using forms::ControlKind;
using forms::kDefaultBackground;

constexpr forms::FontDescription kButtons{L"宋体", 900};
constexpr forms::FontDescription kBrace{L"宋体", 4200};
constexpr forms::FontDescription kLarge{L"宋体", 1425};
constexpr forms::FontDescription kBox{L"宋体", 1200};
// The frame's caption face is not shipped with the program; where it is
// missing a bold Chinese face stands in.
constexpr forms::FontDescription kFrameCaption{L"文鼎中特广告体", 1425, 400, L"黑体", 700};

constexpr int kResult = 9;  // COLOR_CAPTIONTEXT, white in the standard scheme

// Rows in stacking order, topmost first.
constexpr std::array<forms::ControlDescription, 27> kControls{{
    // The coefficient boxes and buttons.
    {L"Command2", ControlKind::CommandButton, L"清除", 3480, 2640, 1335, 375, nullptr, nullptr, kDefaultBackground, 25},
    {L"Text1", ControlKind::TextBox, L"", 840, 360, 615, 375, nullptr, &kLarge, kDefaultBackground, 18},
    {L"Command1", ControlKind::CommandButton, L"确定", 3480, 1920, 1335, 375, nullptr, nullptr, kDefaultBackground, 14},
    {L"Text6", ControlKind::TextBox, L"", 2880, 960, 1815, 375, nullptr, &kBox, kDefaultBackground, 4},
    {L"Text5", ControlKind::TextBox, L"", 1800, 960, 615, 375, nullptr, &kBox, kDefaultBackground, 3},
    {L"Text4", ControlKind::TextBox, L"", 840, 960, 615, 375, nullptr, &kBox, kDefaultBackground, 2},
    {L"Text3", ControlKind::TextBox, L"", 2880, 360, 1815, 375, nullptr, &kBox, kDefaultBackground, 1},
    {L"Text2", ControlKind::TextBox, L"", 1800, 360, 615, 375, nullptr, &kBox, kDefaultBackground, 0},
    // Inside the result frame; places from the frame's corner.
    {L"Label18", ControlKind::Label, L"=", 1680, 840, 135, 255, L"Frame2", &kLarge, kDefaultBackground, 24},
    {L"Label17", ControlKind::Label, L"=", 1680, 360, 135, 255, L"Frame2", &kLarge, kDefaultBackground, 23},
    // Fraction bars: start and end points; each lies on the pixel row its two labels share.
    {L"Line2", ControlKind::Line, L"", 840, 960, 1560, 960, L"Frame2", nullptr, kResult},
    {L"Line1", ControlKind::Line, L"", 840, 480, 1560, 480, L"Frame2", nullptr, kResult},
    {L"Label16", ControlKind::Label, L"", 840, 960, 735, 255, L"Frame2", &kLarge, kResult, 22},
    {L"Label15", ControlKind::Label, L"", 840, 720, 735, 255, L"Frame2", &kLarge, kResult, 21},
    {L"Label14", ControlKind::Label, L"", 840, 480, 735, 255, L"Frame2", &kLarge, kResult, 20},
    {L"Label13", ControlKind::Label, L"", 840, 240, 735, 255, L"Frame2", &kLarge, kResult, 19},
    {L"Label11", ControlKind::Label, L"", 1920, 840, 1095, 255, L"Frame2", &kLarge, kResult, 16},
    {L"Label10", ControlKind::Label, L"", 1920, 360, 1095, 255, L"Frame2", &kLarge, kResult, 15},
    {L"Label9", ControlKind::Label, L"y=", 480, 840, 375, 375, L"Frame2", &kLarge, kDefaultBackground, 13},
    {L"Label8", ControlKind::Label, L"x=", 480, 360, 375, 255, L"Frame2", &kLarge, kDefaultBackground, 12},
    {L"Label7", ControlKind::Label, L"{", 120, 360, 375, 975, L"Frame2", &kBrace, kDefaultBackground, 11},
    {L"Frame2", ControlKind::Frame, L"答案", 240, 1680, 3135, 1455, nullptr, &kFrameCaption, kDefaultBackground, 10},
    // The labels of the equation rows.
    {L"Label5", ControlKind::Label, L"{", 240, 360, 375, 975, nullptr, &kBrace, kDefaultBackground, 9},
    {L"Label4", ControlKind::Label, L"y=", 2520, 1080, 495, 375, nullptr, &kLarge, kDefaultBackground, 8},
    {L"Label3", ControlKind::Label, L"x", 1440, 1080, 255, 255, nullptr, &kLarge, kDefaultBackground, 7},
    {L"Label2", ControlKind::Label, L"y=", 2520, 480, 375, 375, nullptr, &kLarge, kDefaultBackground, 6},
    {L"Label1", ControlKind::Label, L"x", 1440, 480, 375, 255, nullptr, &kLarge, kDefaultBackground, 5},
}};

constexpr auto kMenu = SolverMenuBar(kLinearItem, kQuadraticItem, L"HELP");

constexpr forms::FormDescription kForm1{
    .name = L"Form1",
    .caption = program::kProgramCaption,
    .clientWidth = 4980,
    .clientHeight = 3195,
    .font = &kButtons,
    .controls = kControls,
    .menu = kMenu,
    .faultTitle = L"提示",
};

}  // namespace

const forms::FormDescription& Form1Description() { return kForm1; }

}  // namespace linear
