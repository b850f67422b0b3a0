#include "quadratic/form2_description.h"

#include <array>

#include "app/project_header.h"
#include "solver_shared/solver_menu_bar.h"

namespace quadratic {
namespace {

using forms::ControlKind;
using forms::kDefaultBackground;

constexpr forms::FontDescription kWindow{L"宋体", 1800, 700};
constexpr forms::FontDescription kSmall{L"宋体", 900};
constexpr forms::FontDescription kTermBold{L"宋体", 1425, 700};
constexpr forms::FontDescription kExponent{L"宋体", 1050, 700};
constexpr forms::FontDescription kSecondTerm{L"宋体", 1500};
constexpr forms::FontDescription kEnd{L"宋体", 1200};
constexpr forms::FontDescription kRowCaption{L"宋体", 1800};
constexpr forms::FontDescription kResultFont{L"宋体", 1425};

constexpr int kHighlightText = 14;  // COLOR_HIGHLIGHTTEXT
constexpr int kCaptionText = 9;     // COLOR_CAPTIONTEXT; both white in the standard scheme

// Rows in stacking order, topmost first.
constexpr std::array<forms::ControlDescription, 22> kControls{{
    {L"Command2", ControlKind::CommandButton, L"详解", 3840, 2160, 975, 375, nullptr, &kSmall, kDefaultBackground, 19, false},
    {L"Command1", ControlKind::CommandButton, L"清除", 3840, 1680, 975, 375, nullptr, &kSmall, kDefaultBackground, 17},
    {L"T3", ControlKind::TextBox, L"", 3120, 360, 615, 375, nullptr, &kSmall, kDefaultBackground, 5},
    {L"T2", ControlKind::TextBox, L"", 1800, 360, 615, 375, nullptr, &kSmall, kDefaultBackground, 4},
    {L"T1", ControlKind::TextBox, L"", 240, 360, 615, 375, nullptr, &kSmall, kDefaultBackground, 3},
    {L"C1", ControlKind::CommandButton, L"确认", 3840, 1200, 975, 375, nullptr, &kSmall, kDefaultBackground, 0},
    {L"Label6", ControlKind::Label, L"=0", 3960, 360, 615, 375, nullptr, &kEnd, kDefaultBackground, 18},
    {L"Label8", ControlKind::Label, L"x +", 2520, 360, 615, 375, nullptr, &kSecondTerm, kDefaultBackground, 16},
    // Fraction bars: start and end points; each lies on the pixel row its two labels share.
    {L"Line2", ControlKind::Line, L"", 1080, 2400, 1920, 2400, nullptr, nullptr, kHighlightText},
    {L"Line1", ControlKind::Line, L"", 1080, 1440, 1920, 1440, nullptr, nullptr, kHighlightText},
    {L"Label7", ControlKind::Label, L"=", 2040, 2280, 255, 375, nullptr, nullptr, kDefaultBackground, 15},
    {L"Label5", ControlKind::Label, L"=", 2040, 1320, 255, 375, nullptr, nullptr, kDefaultBackground, 14},
    {L"Label4", ControlKind::Label, L"x'=", 240, 2160, 735, 495, nullptr, &kRowCaption, kDefaultBackground, 13},
    {L"Label3", ControlKind::Label, L"x =", 240, 1200, 735, 495, nullptr, &kRowCaption, kDefaultBackground, 12},
    {L"L6", ControlKind::Label, L"", 2280, 2280, 1215, 375, nullptr, &kResultFont, kHighlightText, 11},
    {L"L5", ControlKind::Label, L"", 2400, 1320, 1215, 375, nullptr, &kResultFont, kHighlightText, 10},
    {L"L4", ControlKind::Label, L"", 1080, 2400, 855, 375, nullptr, &kResultFont, kHighlightText, 9},
    {L"L3", ControlKind::Label, L"", 1080, 2040, 855, 375, nullptr, &kResultFont, kHighlightText, 8},
    {L"Label2", ControlKind::Label, L"2", 1200, 240, 255, 255, nullptr, &kExponent, kDefaultBackground, 7},
    {L"Label1", ControlKind::Label, L"x  +", 960, 360, 735, 375, nullptr, &kTermBold, kDefaultBackground, 6},
    {L"L2", ControlKind::Label, L"", 1080, 1440, 855, 375, nullptr, &kResultFont, kCaptionText, 2},
    {L"L1", ControlKind::Label, L"", 1080, 1080, 855, 375, nullptr, &kResultFont, kHighlightText, 1},
}};

constexpr auto kMenu = linear::SolverMenuBar(linear::kQuadraticItem, linear::kLinearItem, L"帮助");

constexpr forms::FormDescription kForm2{
    .name = L"Form2",
    .caption = program::kProgramCaption,
    .clientWidth = 4980,
    .clientHeight = 2880,
    // Every load opens near the top-left corner of the screen, wherever the
    // user had moved it before.
    .placement = forms::Placement::ClientAt,
    .clientLeft = 165,
    .clientTop = 555,
    .font = &kWindow,
    .controls = kControls,
    .menu = kMenu,
    .faultTitle = program::kApplicationTitle,
};

}  // namespace

const forms::FormDescription& Form2Description() { return kForm2; }

}  // namespace quadratic
