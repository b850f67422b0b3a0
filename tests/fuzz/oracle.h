#pragma once
// What every fuzz target shares: reading the fuzzer's bytes as typed values,
// and stopping loudly when a result disagrees with its reference. A failed
// check aborts, so libFuzzer keeps the input that caused it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

__extension__ typedef __int128 Int128;

// Stops the run with what was expected and the input's own details.
[[noreturn]] inline void OracleFailed(const char* check, const std::string& details) {
    std::fprintf(stderr, "oracle failed: %s\n  %s\n", check, details.c_str());
    std::abort();
}

// `details` is only evaluated when the check fails.
#define REQUIRE(condition, details)                                      \
    do {                                                                 \
        if (!(condition)) OracleFailed(#condition, std::string(details)); \
    } while (false)

// Hands out the input bytes front to back; past the end it gives zeros, so
// every input, however short, decodes to some case.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Take() {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t count = size_ - used_ < sizeof(T) ? size_ - used_ : sizeof(T);
        if (count > 0) std::memcpy(bytes, data_ + used_, count);
        used_ += count;
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

// A 128-bit integer in decimal, for messages.
inline std::string ToString(Int128 value) {
    if (value == 0) return "0";
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        const int digit = static_cast<int>(value % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
        value /= 10;
    }
    return negative ? "-" + digits : digits;
}

// A double with all the digits that tell it apart.
inline std::string ToString(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
    return buffer;
}

// A number's text with '.' for the separator, as the C library reads it.
inline std::string WithPoint(std::string_view text, char separator) {
    std::string result(text);
    for (char& c : result) {
        if (c == separator) c = '.';
    }
    return result;
}
