#include "tests/fuzz/fixed_shapes.h"

#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Range ends, a quarter of them (4·a), the root of the top (b·b), one.
constexpr std::int64_t kLandmarks[] = {
    0, 10000, kMax, kMin, kMax / 4, kMin / 4, 303700049997, -303700049997,
};

}  // namespace

std::int64_t TakeFixedCount(ByteReader& input) {
    const auto shape = input.Take<std::uint8_t>();
    const auto bits = input.Take<std::int64_t>();
    switch (shape % 4) {
    case 0:
        return bits;
    case 1:  // any magnitude
        return bits >> (shape / 4);
    case 2: {  // next to a landmark
        const std::int64_t landmark = kLandmarks[(shape / 4) % std::size(kLandmarks)];
        const auto step = static_cast<std::int8_t>(bits);
        std::int64_t value = 0;
        return __builtin_add_overflow(landmark, step, &value) ? landmark : value;
    }
    default:  // a whole number the user might type
        return static_cast<std::int64_t>(static_cast<std::int16_t>(bits)) * 10000;
    }
}

double TakeFixedDouble(ByteReader& input) {
    const auto shape = input.Take<std::uint8_t>();
    const auto bits = input.Take<std::int64_t>();
    switch (shape % 4) {
    case 0:
        return std::bit_cast<double>(bits);
    case 1: {  // a few steps from a count of ten-thousandths
        const double value = static_cast<double>(bits >> (shape / 4)) / 10000.0;
        const int steps = static_cast<std::int8_t>(bits) % 4;
        double nudged = value;
        for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) nudged = std::nextafter(nudged, steps * 1e300);
        return nudged;
    }
    case 2:  // odd multiples of 1/32 are exact ties between ten-thousandths
        return static_cast<double>(bits >> ((shape / 4) % 53 + 11)) / 32.0;
    default:  // 53 bits scaled around the range
        return std::ldexp(static_cast<double>(bits >> 11), shape / 4 - 80);
    }
}
