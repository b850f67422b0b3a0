#include "app/numeric/runtime_fault.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using numeric::Fault;
using numeric::RuntimeFault;

// The window layer may log what(); each kind needs its own readable ASCII text.
TEST(RuntimeFault, EachKindHasItsOwnAsciiDescription) {
    std::set<std::string> seen;
    for (const Fault kind :
         {Fault::InvalidNumber, Fault::ValueOutOfRange, Fault::ResultOutOfRange, Fault::OutOfResources}) {
        const RuntimeFault fault(kind);
        EXPECT_EQ(fault.kind(), kind);
        const std::string text = fault.what();
        EXPECT_FALSE(text.empty());
        for (const char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << text;
        EXPECT_TRUE(seen.insert(text).second) << "repeated: " << text;
    }
}

}  // namespace
