#pragma once
// A failing runtime operation (a conversion or a piece of arithmetic) stops the
// running handler by throwing this; the window layer catches it at the event
// dispatch and reports it, so the program goes on with everything as it was.
#include <exception>

namespace numeric {

enum class Fault {
    InvalidNumber,     // text that is not a number ("请输入有效的数字。")
    ValueOutOfRange,   // an input value beyond its number type ("数值超出范围。")
    ResultOutOfRange,  // a computed value beyond its number type ("计算结果超出范围。")
    OutOfResources,    // a window or its memory could not be had ("系统资源不足。")
};

class RuntimeFault : public std::exception {
public:
    explicit RuntimeFault(Fault kind) noexcept : kind_(kind) {}
    Fault kind() const noexcept { return kind_; }

private:
    Fault kind_;
};

}  // namespace numeric
