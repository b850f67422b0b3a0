#pragma once
// The quadratic window: coefficient boxes a, b, c, the compute button 确认,
// the clear button 清除 and the two roots as fractions over 2a and decimals.
#include "app/numeric/fixed_decimal.h"
#include "solver_shared/solver_window.h"

class Form2 : public solver::SolverWindow {
public:
    Form2();

private:
    void C1_Click();        // 确认: solve
    void Command1_Click();  // 清除: empty the results and the boxes
    void 一元二次方程_Click();
    void 二元一次方程_Click();
    void 用法说明_Click();
    void 关于_Click();

    static const forms::ClickHandler<Form2> kClickHandlers[6];

    // The window's own copy of the coefficients of the last press: each press
    // rewrites all three before it reads any, and the clear button leaves
    // them as they are.
    numeric::FixedDecimal a_, b_, c_;
};
