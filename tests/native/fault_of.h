#pragma once
// Test helper: which runtime fault a call stops with, if any.
#include <optional>

#include "app/runtime_fault.h"

template <typename Call>
std::optional<forms::Fault> FaultOf(Call&& call) {
    try {
        call();
    } catch (const forms::RuntimeFault& fault) {
        return fault.kind();
    }
    return std::nullopt;
}
