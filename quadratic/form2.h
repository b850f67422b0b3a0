#pragma once
// The quadratic window: coefficient boxes a, b, c, the compute button 确认,
// the clear button 清除 and the two roots as fractions over 2a and decimals.
#include <string_view>

#include "app/numeric/fixed_decimal.h"
#include "app/forms/form.h"

class Form2 : public forms::Form {
public:
    Form2();

private:
    void Click(std::wstring_view name) override;

    void C1_Click();        // 确认: solve
    void Command1_Click();  // 清除: empty the results and the boxes
    void 一元二次方程_Click();
    void 二元一次方程_Click();
    void 用法说明_Click();
    void 关于_Click();

    // The coefficients of the last press, kept with the window; every press
    // rewrites all three before it reads any.
    numeric::FixedDecimal a_, b_, c_;
};
