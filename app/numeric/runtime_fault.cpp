/*
 * Gives RuntimeFault a fixed text for each fault kind through what().
 */
#include "app/numeric/runtime_fault.h"

namespace numeric {

const char* RuntimeFault::what() const noexcept {
    switch (kind_) {
    case Fault::InvalidNumber:
        return "invalid number";
    case Fault::ValueOutOfRange:
        return "value out of range";
    case Fault::ResultOutOfRange:
        return "result out of range";
    case Fault::OutOfResources:
        return "out of resources";
    }
    // A value outside the four enumerators, cast in from an integer, falls through to here.
    return "runtime fault";
}

}  // namespace numeric
