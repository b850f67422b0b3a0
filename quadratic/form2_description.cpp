/*
 * Describes the quadratic window entirely as compile-time constants: the fonts, a control table, a
 * solver menu bar and the form record that ties them to the client size, placement and captions.
 * Form2Description only hands out that one static record, so the window's layout can change here
 * without touching its behaviour code. The control table is listed in stacking order with places
 * in twips, and several controls point at the font constants.
 */
#include "quadratic/form2_description.h"

#include <array>

#include "app/project_header.h"
#include "solver_shared/solver_menu_bar.h"

namespace quadratic {
namespace {

using forms::Button;
using forms::Label;
using forms::Line;
using forms::ResultLabel;
using forms::TextBox;
using forms::kWindowFont;
using forms::SystemColour;

// kWindow becomes the form's default font through the form record; each of the others is used only
// by the controls that name it below.
constexpr forms::FontDescription kWindow{L"宋体", 1800, 700};
constexpr forms::FontDescription kSmall{L"宋体", 900};
constexpr forms::FontDescription kTermBold{L"宋体", 1425, 700};
constexpr forms::FontDescription kExponent{L"宋体", 1050, 700};
constexpr forms::FontDescription kSecondTerm{L"宋体", 1500};
constexpr forms::FontDescription kEnd{L"宋体", 1200};
constexpr forms::FontDescription kRowCaption{L"宋体", 1800};
constexpr forms::FontDescription kResultFont{L"宋体", 1425};

// Both white in the standard scheme; L2 alone follows the caption-text colour.
constexpr auto kHighlightText = SystemColour::HighlightText;
constexpr auto kCaptionText = SystemColour::CaptionText;

// Rows in stacking order, topmost first. Places in twips: left, top, width, height.
constexpr std::array kControls{
    Button(L"Command2", L"详解", {3840, 2160, 975, 375}, &kSmall, 19).Disabled(),
    Button(L"Command1", L"清除", {3840, 1680, 975, 375}, &kSmall, 17),
    TextBox(L"T3", {3120, 360, 615, 375}, &kSmall, 5),
    TextBox(L"T2", {1800, 360, 615, 375}, &kSmall, 4),
    TextBox(L"T1", {240, 360, 615, 375}, &kSmall, 3),
    Button(L"C1", L"确认", {3840, 1200, 975, 375}, &kSmall, 0),
    Label(L"Label6", L"=0", {3960, 360, 615, 375}, &kEnd, 18),
    Label(L"Label8", L"x +", {2520, 360, 615, 375}, &kSecondTerm, 16),
    // Fraction bars, each on the pixel row that its two labels share.
    Line(L"Line2", {1080, 2400}, {1920, 2400}, kHighlightText),
    Line(L"Line1", {1080, 1440}, {1920, 1440}, kHighlightText),
    Label(L"Label7", L"=", {2040, 2280, 255, 375}, kWindowFont, 15),
    Label(L"Label5", L"=", {2040, 1320, 255, 375}, kWindowFont, 14),
    Label(L"Label4", L"x'=", {240, 2160, 735, 495}, &kRowCaption, 13),
    Label(L"Label3", L"x =", {240, 1200, 735, 495}, &kRowCaption, 12),
    ResultLabel(L"L6", {2280, 2280, 1215, 375}, &kResultFont, kHighlightText, 11),
    ResultLabel(L"L5", {2400, 1320, 1215, 375}, &kResultFont, kHighlightText, 10),
    ResultLabel(L"L4", {1080, 2400, 855, 375}, &kResultFont, kHighlightText, 9),
    ResultLabel(L"L3", {1080, 2040, 855, 375}, &kResultFont, kHighlightText, 8),
    Label(L"Label2", L"2", {1200, 240, 255, 255}, &kExponent, 7),
    Label(L"Label1", L"x  +", {960, 360, 735, 375}, &kTermBold, 6),
    ResultLabel(L"L2", {1080, 1440, 855, 375}, &kResultFont, kCaptionText, 2),
    ResultLabel(L"L1", {1080, 1080, 855, 375}, &kResultFont, kHighlightText, 1),
};

// The menu bar puts the shared quadratic and linear solver items together with a 帮助 menu, and like
// everything else here it is built at compile time.
constexpr auto kSolverItems = solver::SolverItems(solver::kQuadraticItem, solver::kLinearItem);
constexpr auto kMenu = solver::SolverMenuBar(kSolverItems, L"帮助");

// The client area must hold every control: the rightmost edge is 3840 + 975 = 4815 and the lowest
// is 2400 + 375 = 2775, both inside 4980 × 2880 twips. The fault title comes from the program-wide
// application title rather than the window caption.
constexpr forms::FormDescription kForm2{
    .name = L"Form2",
    .caption = program::kProgramCaption,
    .clientWidth = 4980,
    .clientHeight = 2880,
    // Every load opens near the top-left corner of the screen, wherever the
    // user had moved it before.
    .placement = forms::Placement::ClientAt,
    .clientCorner = {165, 555},
    .font = &kWindow,
    .controls = kControls,
    .menu = kMenu,
    .faultTitle = program::kApplicationTitle,
};

}  // namespace

// Returns a reference to a namespace-scope constant with static storage, so the reference stays
// valid for the whole run.
const forms::FormDescription& Form2Description() { return kForm2; }

}  // namespace quadratic
