#include "linear/form1.h"

#include <array>

#include "about/form3.h"
#include "app/forms/default_instance.h"
#include "app/forms/message_box.h"
#include "app/numeric/number_text.h"
#include "app/forms/user_locale.h"
#include "linear/form1_description.h"
#include "quadratic/form2.h"
#include "linear/linear_solve.h"

namespace {

constexpr std::array kCoefficientBoxes{L"Text1", L"Text2", L"Text3", L"Text4", L"Text5", L"Text6"};
// In the order the compute handler writes them.
constexpr std::array kResultLabels{L"Label10", L"Label11", L"Label13", L"Label14", L"Label15", L"Label16"};

constexpr wchar_t kUsage[] =
    L" X,Y前的输入框填系数,如:X-Y=4,则3个输入框分别填1、-1、4。按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。";

}  // namespace

Form1::Form1() : Form(linear::Form1Description()) {}

void Form1::Click(std::wstring_view name) {
    static constexpr forms::ClickHandler<Form1> kHandlers[] = {
        {L"Command1", &Form1::Command1_Click},
        {L"Command2", &Form1::Command2_Click},
        {L"二元一次方程", &Form1::二元一次方程_Click},
        {L"一元二次方程", &Form1::一元二次方程_Click},
        {L"用法说明", &Form1::用法说明_Click},
        {L"关于", &Form1::关于_Click},
    };
    forms::RunClickHandler(*this, kHandlers, name);
}

void Form1::Command1_Click() {
    // Braced initialisation reads the boxes in order, Text1 first: a box that
    // fails stops the press before the boxes after it are read.
    const linear::Coefficients k{ReadSingle(L"Text1"), ReadSingle(L"Text2"), ReadSingle(L"Text3"),
                                 ReadSingle(L"Text4"), ReadSingle(L"Text5"), ReadSingle(L"Text6")};
    const linear::Solution s = linear::Solve(k);
    switch (s.verdict) {
        case linear::Verdict::InfinitelyMany:
            forms::MsgBox(L"有无数个解", forms::kYesNoInformation, L"提示");
            return;
        case linear::Verdict::NoSolution:
            forms::MsgBox(L"方程组无解", forms::kInformation, L"提示");
            return;
        case linear::Verdict::OneSolution:
            break;
    }
    const wchar_t separator = forms::UserDecimalSeparator();
    const std::array values{s.x, s.y, s.xNumerator, s.xDenominator, s.yNumerator, s.yDenominator};
    for (std::size_t i = 0; i < kResultLabels.size(); ++i)
        SetText(kResultLabels[i], numeric::SingleToText(values[i], separator));
}

void Form1::Command2_Click() {
    for (const wchar_t* box : kCoefficientBoxes) SetText(box, L"");
    for (const wchar_t* label : kResultLabels) SetText(label, L"");
}

// Shows this very window, which is open already: nothing visible changes.
void Form1::二元一次方程_Click() { forms::DefaultInstance<Form1>::Get().Show(); }

// The window switch: the quadratic window comes up afresh before this one
// goes, so a solver window is loaded at every moment.
void Form1::一元二次方程_Click() {
    forms::DefaultInstance<Form2>::Get().Show();
    Unload();
}

void Form1::用法说明_Click() { forms::MsgBox(kUsage, forms::kOkCancel, L"帮助"); }

void Form1::关于_Click() { forms::DefaultInstance<Form3>::Get().Show(); }
