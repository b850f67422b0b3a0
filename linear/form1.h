#pragma once
// The linear-system window: six coefficient boxes, the compute button 确定,
// the clear button 清除 and the result frame 答案 with x and y.
#include "solver_shared/solver_window.h"

class Form1 : public solver::SolverWindow {
public:
    Form1();

private:
    void Command1_Click();  // 确定: solve
    void Command2_Click();  // 清除: empty the boxes and the results
    void 二元一次方程_Click();
    void 一元二次方程_Click();
    void 用法说明_Click();
    void 关于_Click();

    static const forms::ClickHandler<Form1> kClickHandlers[6];
};
