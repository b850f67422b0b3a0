#include "quadratic/form2.h"

#include <array>

#include "app/forms/fault_report.h"
#include "app/forms/message_box.h"
#include "app/forms/user_locale.h"
#include "app/numeric/number_text.h"
#include "linear/form1.h"
#include "quadratic/form2_description.h"
#include "quadratic/quadratic_solve.h"

namespace {

// In the order the compute handler writes them.
constexpr std::array kResultLabels{L"L5", L"L6", L"L1", L"L2", L"L3", L"L4"};
constexpr std::array kCoefficientBoxes{L"T1", L"T2", L"T3"};

constexpr wchar_t kUsage[] =
    L"输入一元二次方程的一般形式：a(x^2)+bx+c=0中的a、b、c 按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。";

// The leading number of the box's text ("." as the point in every locale,
// 0 when none), to the nearest ten-thousandth.
numeric::FixedDecimal ReadCoefficient(const Form2& window, const wchar_t* box) {
    return forms::ReadBox(window, box, [](std::wstring_view text) {
        return numeric::FixedDecimal::FromDouble(numeric::LeadingNumber(text));
    });
}

}  // namespace

const forms::ClickHandler<Form2> Form2::kClickHandlers[6] = {
    {L"C1", &Form2::C1_Click},
    {L"Command1", &Form2::Command1_Click},
    {L"一元二次方程", &Form2::一元二次方程_Click},
    {L"二元一次方程", &Form2::二元一次方程_Click},
    {L"用法说明", &Form2::用法说明_Click},
    {L"关于", &Form2::关于_Click},
};

Form2::Form2() : SolverWindow(quadratic::Form2Description(), forms::BindClickHandlers(*this, kClickHandlers)) {}

void Form2::C1_Click() {
    // Each coefficient is stored before the next box is read.
    a_ = ReadCoefficient(*this, kCoefficientBoxes[0]);
    b_ = ReadCoefficient(*this, kCoefficientBoxes[1]);
    c_ = ReadCoefficient(*this, kCoefficientBoxes[2]);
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
    const std::array texts{
        numeric::DoubleToText(roots.first, separator),          numeric::DoubleToText(roots.second, separator),
        numeric::FixedToText(roots.firstNumerator, separator),  numeric::FixedToText(roots.denominator, separator),
        numeric::FixedToText(roots.secondNumerator, separator), numeric::FixedToText(roots.denominator, separator),
    };
    Write(kResultLabels, texts);
}

void Form2::Command1_Click() {
    Clear(kResultLabels);
    Clear(kCoefficientBoxes);
}

void Form2::一元二次方程_Click() { SwitchTo<Form1>(); }

// The item names the linear-system window, so it leads there too.
void Form2::二元一次方程_Click() { SwitchTo<Form1>(); }

void Form2::用法说明_Click() { ShowUsage(kUsage); }

void Form2::关于_Click() { ShowAbout(); }
