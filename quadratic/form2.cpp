#include "quadratic/form2.h"

#include "about/form3.h"
#include "app/forms/default_instance.h"
#include "app/forms/message_box.h"
#include "app/numeric/number_text.h"
#include "app/forms/user_locale.h"
#include "linear/form1.h"
#include "quadratic/form2_description.h"
#include "quadratic/quadratic_solve.h"

namespace {

constexpr wchar_t kUsage[] =
    L"输入一元二次方程的一般形式：a(x^2)+bx+c=0中的a、b、c 按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。";

}  // namespace

Form2::Form2() : Form(quadratic::Form2Description()) {}

void Form2::Click(std::wstring_view name) {
    static constexpr forms::ClickHandler<Form2> kHandlers[] = {
        {L"C1", &Form2::C1_Click},
        {L"Command1", &Form2::Command1_Click},
        {L"一元二次方程", &Form2::一元二次方程_Click},
        {L"二元一次方程", &Form2::二元一次方程_Click},
        {L"用法说明", &Form2::用法说明_Click},
        {L"关于", &Form2::关于_Click},
    };
    forms::RunClickHandler(*this, kHandlers, name);
}

void Form2::C1_Click() {
    // Each coefficient is stored before the next box is read.
    a_ = ReadFixed(L"T1");
    b_ = ReadFixed(L"T2");
    c_ = ReadFixed(L"T3");
    const quadratic::Roots roots = quadratic::Solve(a_, b_, c_);
    switch (roots.verdict) {
        case quadratic::Verdict::ZeroLeadingCoefficient:
            forms::MsgBox(L"二次项系数不能为零！", forms::kExclamation, L"Velmora");
            return;
        case quadratic::Verdict::NoRealRoot:
            forms::MsgBox(L"方程无解", forms::kOkOnly);  // bears the application title
            return;
        case quadratic::Verdict::Roots:
            break;
    }
    const wchar_t separator = forms::UserDecimalSeparator();
    SetText(L"L5", numeric::DoubleToText(roots.first, separator));
    SetText(L"L6", numeric::DoubleToText(roots.second, separator));
    SetText(L"L1", numeric::FixedToText(roots.firstNumerator, separator));
    SetText(L"L2", numeric::FixedToText(roots.denominator, separator));
    SetText(L"L3", numeric::FixedToText(roots.secondNumerator, separator));
    SetText(L"L4", numeric::FixedToText(roots.denominator, separator));
}

void Form2::Command1_Click() {
    for (const wchar_t* name : {L"L5", L"L6", L"L1", L"L2", L"L3", L"L4", L"T1", L"T2", L"T3"}) SetText(name, L"");
}

// The window switch: the linear-system window comes up afresh before this
// one goes, so a solver window is loaded at every moment.
void Form2::一元二次方程_Click() {
    forms::DefaultInstance<Form1>::Get().Show();
    Unload();
}

// The item names the linear-system window, so it leads there too.
void Form2::二元一次方程_Click() { 一元二次方程_Click(); }

void Form2::用法说明_Click() { forms::MsgBox(kUsage, forms::kOkCancel, L"帮助"); }

void Form2::关于_Click() { forms::DefaultInstance<Form3>::Get().Show(); }
