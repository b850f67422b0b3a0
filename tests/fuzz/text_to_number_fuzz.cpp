// Any text through the strict conversion (with either separator) and the
// leading-number parse. The references: the grammar as a separate state
// machine, and the C library's correctly rounded strtof and strtod on the
// number that the text spells.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/numeric/number_text.h"
#include "app/numeric/runtime_fault.h"
#include "tests/fuzz/number_grammar.h"
#include "tests/fuzz/oracle.h"

namespace {

using numeric::Fault;

// Each byte is one character of the box's text; the top ten stand for the
// full-width digits, which are no digits to either parse (nor to the
// references, which see the byte).
wchar_t BoxCharacter(std::uint8_t byte) {
    constexpr std::uint8_t kFirstWide = 0xF6;
    if (byte >= kFirstWide) return static_cast<wchar_t>(L'\uFF10' + (byte - kFirstWide));
    return static_cast<wchar_t>(byte);
}

void CheckStrictConversion(std::string_view text, const std::wstring& wide, char separator) {
    std::optional<Fault> fault;
    float value = 0;
    try {
        value = numeric::StrictToSingle(wide, static_cast<wchar_t>(separator));
    } catch (const numeric::RuntimeFault& caught) {
        fault = caught.kind();
    }
    const std::string context = "separator '" + std::string(1, separator) + "', text \"" + std::string(text) + "\"";

    std::string_view number;
    if (!IsStrictNumberText(text, separator, number)) {
        REQUIRE(fault == Fault::InvalidNumber, "refused text accepted: " + context);
        return;
    }
    REQUIRE(fault != Fault::InvalidNumber, "number refused: " + context);

    const std::string spelled = WithPoint(number, separator);
    char* end = nullptr;
    const float reference = std::strtof(spelled.c_str(), &end);
    REQUIRE(end == spelled.c_str() + spelled.size(), "strtof read less: " + context);
    if (std::isinf(reference)) {
        REQUIRE(fault == Fault::ValueOutOfRange, "value beyond the float range accepted: " + context);
        return;
    }
    REQUIRE(!fault.has_value(), "value within the float range refused: " + context);
    REQUIRE(std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(reference),
            context + ": got " + ToString(double{value}) + ", nearest float " + ToString(double{reference}));
}

void CheckLeadingNumber(std::string_view text, const std::wstring& wide) {
    const double value = numeric::LeadingNumber(wide);
    const std::string_view rest = text.substr(LeadingBlanks(text));
    const std::string prefix(rest.substr(0, LongestNumberPrefix(rest, '.')));
    const double reference = prefix.empty() ? 0.0 : std::strtod(prefix.c_str(), nullptr);
    REQUIRE(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(reference),
            "text \"" + std::string(text) + "\", number \"" + prefix + "\": got " + ToString(value) + ", strtod " +
                ToString(reference));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::wstring wide;
    for (std::size_t i = 0; i < size; ++i) wide += BoxCharacter(data[i]);

    CheckStrictConversion(text, wide, '.');
    CheckStrictConversion(text, wide, ',');
    CheckLeadingNumber(text, wide);
    return 0;
}
