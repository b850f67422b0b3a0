#pragma once
// A failing runtime operation (a conversion or an arithmetic step) stops the
// running handler by throwing this; the window layer catches it at the event
// dispatch and reports it, so the program goes on with everything as it was.
#include <exception>

namespace numeric {

enum class Fault {
    InvalidNumber,     // text that is not a number
    ValueOutOfRange,   // an input value beyond its number type
    ResultOutOfRange,  // a computed value beyond its number type
    OutOfResources,    // a window or its memory could not be had
};

class RuntimeFault : public std::exception {
public:
    explicit RuntimeFault(Fault kind) noexcept : kind_(kind) {}
    Fault kind() const noexcept { return kind_; }

private:
    Fault kind_;
};

}  // namespace numeric
