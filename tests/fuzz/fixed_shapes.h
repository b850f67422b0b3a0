#pragma once
// Fixed-point counts and doubles drawn from the fuzzer's bytes so that the
// interesting ones come up often: small and large magnitudes, the ends of the
// range and of the solve's bounds, and doubles at or next to ten-thousandths
// and their ties.
#include <cstdint>

#include "tests/fuzz/oracle.h"

std::int64_t TakeFixedCount(ByteReader& input);
double TakeFixedDouble(ByteReader& input);
