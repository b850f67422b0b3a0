#pragma once
// Runtime faults as the user sees them: the message of each kind, and the
// conversion of a coefficient box whose fault names that box, so that the
// report can put the focus there.
#include <string>
#include <string_view>
#include <utility>

#include "app/numeric/runtime_fault.h"

namespace forms {

const wchar_t* FaultText(numeric::Fault kind);

// A fault in the conversion of one box's text.
class BoxFault : public numeric::RuntimeFault {
public:
    BoxFault(numeric::Fault kind, std::wstring_view box) : RuntimeFault(kind), box_(box) {}
    const std::wstring& box() const { return box_; }

private:
    std::wstring box_;
};

// Converts the text of `box` of `window` with `convert`; a fault of the
// conversion is rethrown naming the box.
template <class Window, class Convert>
auto ReadBox(const Window& window, std::wstring_view box, Convert&& convert) {
    try {
        return std::forward<Convert>(convert)(window.Text(box));
    } catch (const numeric::RuntimeFault& fault) {
        throw BoxFault(fault.kind(), box);
    }
}

}  // namespace forms
