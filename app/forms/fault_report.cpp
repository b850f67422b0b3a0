/*
 * Maps each fault kind to the message shown to the user.
 */
#include "app/forms/fault_report.h"

namespace forms {

const wchar_t* FaultText(numeric::Fault kind) {
    switch (kind) {
        case numeric::Fault::InvalidNumber: return L"请输入有效的数字。";
        case numeric::Fault::ValueOutOfRange: return L"数值超出范围。";
        case numeric::Fault::ResultOutOfRange: return L"计算结果超出范围。";
        case numeric::Fault::OutOfResources: return L"系统资源不足。";
    }
    return L"";
}

}  // namespace forms
