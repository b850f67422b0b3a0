#include "linear/form1_description.h"

#include <array>

#include "app/project_header.h"
#include "solver_shared/solver_menu_bar.h"

namespace linear {
namespace {

using forms::Button;
using forms::Frame;
using forms::Label;
using forms::Line;
using forms::ResultLabel;
using forms::TextBox;
using forms::kWindowFont;
constexpr auto kResult = forms::SystemColour::CaptionText;  // white in the standard scheme

constexpr forms::FontDescription kButtons{L"宋体", 900};
constexpr forms::FontDescription kBrace{L"宋体", 4200};
constexpr forms::FontDescription kLarge{L"宋体", 1425};
constexpr forms::FontDescription kBox{L"宋体", 1200};
// The frame's caption face is not shipped with the program; where it is
// missing a bold Chinese face stands in.
constexpr forms::FontDescription kFrameCaption{L"文鼎中特广告体", 1425, 400, L"黑体", 700};

// Rows in stacking order, topmost first. Places in twips: left, top, width, height.
constexpr std::array kControls{
    // The coefficient boxes and buttons.
    Button(L"Command2", L"清除", {3480, 2640, 1335, 375}, kWindowFont, 25),
    TextBox(L"Text1", {840, 360, 615, 375}, &kLarge, 18),
    Button(L"Command1", L"确定", {3480, 1920, 1335, 375}, kWindowFont, 14),
    TextBox(L"Text6", {2880, 960, 1815, 375}, &kBox, 4),
    TextBox(L"Text5", {1800, 960, 615, 375}, &kBox, 3),
    TextBox(L"Text4", {840, 960, 615, 375}, &kBox, 2),
    TextBox(L"Text3", {2880, 360, 1815, 375}, &kBox, 1),
    TextBox(L"Text2", {1800, 360, 615, 375}, &kBox, 0),
    // Inside the result frame; places from the frame's corner.
    Label(L"Label18", L"=", {1680, 840, 135, 255}, &kLarge, 24).In(L"Frame2"),
    Label(L"Label17", L"=", {1680, 360, 135, 255}, &kLarge, 23).In(L"Frame2"),
    // Fraction bars, each on the pixel row that its two labels share.
    Line(L"Line2", {840, 960}, {1560, 960}, kResult).In(L"Frame2"),
    Line(L"Line1", {840, 480}, {1560, 480}, kResult).In(L"Frame2"),
    ResultLabel(L"Label16", {840, 960, 735, 255}, &kLarge, kResult, 22).In(L"Frame2"),
    ResultLabel(L"Label15", {840, 720, 735, 255}, &kLarge, kResult, 21).In(L"Frame2"),
    ResultLabel(L"Label14", {840, 480, 735, 255}, &kLarge, kResult, 20).In(L"Frame2"),
    ResultLabel(L"Label13", {840, 240, 735, 255}, &kLarge, kResult, 19).In(L"Frame2"),
    ResultLabel(L"Label11", {1920, 840, 1095, 255}, &kLarge, kResult, 16).In(L"Frame2"),
    ResultLabel(L"Label10", {1920, 360, 1095, 255}, &kLarge, kResult, 15).In(L"Frame2"),
    Label(L"Label9", L"y=", {480, 840, 375, 375}, &kLarge, 13).In(L"Frame2"),
    Label(L"Label8", L"x=", {480, 360, 375, 255}, &kLarge, 12).In(L"Frame2"),
    Label(L"Label7", L"{", {120, 360, 375, 975}, &kBrace, 11).In(L"Frame2"),
    Frame(L"Frame2", L"答案", {240, 1680, 3135, 1455}, &kFrameCaption, 10),
    // The labels of the equation rows.
    Label(L"Label5", L"{", {240, 360, 375, 975}, &kBrace, 9),
    Label(L"Label4", L"y=", {2520, 1080, 495, 375}, &kLarge, 8),
    Label(L"Label3", L"x", {1440, 1080, 255, 255}, &kLarge, 7),
    Label(L"Label2", L"y=", {2520, 480, 375, 375}, &kLarge, 6),
    Label(L"Label1", L"x", {1440, 480, 375, 255}, &kLarge, 5),
};

constexpr auto kSolverItems = solver::SolverItems(solver::kLinearItem, solver::kQuadraticItem);
constexpr auto kMenu = solver::SolverMenuBar(kSolverItems, L"HELP");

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
