#include "linear/form1.h"

#include <array>

#include "app/forms/fault_report.h"
#include "app/forms/message_box.h"
#include "app/forms/user_locale.h"
#include "app/numeric/number_text.h"
#include "linear/form1_description.h"
#include "linear/linear_solve.h"
#include "quadratic/form2.h"

namespace {

constexpr std::array kCoefficientBoxes{L"Text1", L"Text2", L"Text3", L"Text4", L"Text5", L"Text6"};
// In the order the compute handler writes them.
constexpr std::array kResultLabels{L"Label10", L"Label11", L"Label13", L"Label14", L"Label15", L"Label16"};

constexpr wchar_t kUsage[] =
    L" X,Y前的输入框填系数,如:X-Y=4,则3个输入框分别填1、-1、4。按“确定”显示答案。若是复杂的方程，可化简为此种形式再填。";

}  // namespace

const forms::ClickHandler<Form1> Form1::kClickHandlers[6] = {
    {L"Command1", &Form1::Command1_Click},
    {L"Command2", &Form1::Command2_Click},
    {L"二元一次方程", &Form1::二元一次方程_Click},
    {L"一元二次方程", &Form1::一元二次方程_Click},
    {L"用法说明", &Form1::用法说明_Click},
    {L"关于", &Form1::关于_Click},
};

Form1::Form1() : SolverWindow(linear::Form1Description(), forms::BindClickHandlers(*this, kClickHandlers)) {}

void Form1::Command1_Click() {
    // The strict conversion in the user's locale; a box that fails stops the
    // press before the boxes after it are read, and gets the focus.
    const wchar_t separator = forms::UserDecimalSeparator();
    auto read = [&](const wchar_t* box) {
        return forms::ReadBox(*this, box, [separator](std::wstring_view text) {
            return numeric::StrictToSingle(text, separator);
        });
    };
    // Braced initialisation reads the boxes in order, Text1 first.
    const linear::Coefficients k{read(kCoefficientBoxes[0]), read(kCoefficientBoxes[1]), read(kCoefficientBoxes[2]),
                                 read(kCoefficientBoxes[3]), read(kCoefficientBoxes[4]), read(kCoefficientBoxes[5])};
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
    std::array<std::wstring, kResultLabels.size()> texts;
    const std::array values{s.x, s.y, s.xNumerator, s.xDenominator, s.yNumerator, s.yDenominator};
    for (std::size_t i = 0; i < values.size(); ++i) texts[i] = numeric::SingleToText(values[i], separator);
    Write(kResultLabels, texts);
}

void Form1::Command2_Click() {
    Clear(kCoefficientBoxes);
    Clear(kResultLabels);
}

// Shows this very window, which is open already: nothing visible changes.
void Form1::二元一次方程_Click() { forms::DefaultInstance<Form1>::Get().Show(); }

void Form1::一元二次方程_Click() { SwitchTo<Form2>(); }

void Form1::用法说明_Click() { ShowUsage(kUsage); }

void Form1::关于_Click() { ShowAbout(); }
