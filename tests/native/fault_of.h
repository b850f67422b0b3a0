#pragma once
// Test helper: which runtime fault a call stops with, if any.
#include <optional>

#include "app/numeric/runtime_fault.h"

template <typename Call>
std::optional<numeric::Fault> FaultOf(Call&& call) {
    try {
        call();
    } catch (const numeric::RuntimeFault& fault) {
        return fault.kind();
    }
    return std::nullopt;
}
