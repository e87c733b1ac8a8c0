#include "core/NumberScan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace tallivant::core {

namespace {

// The C runtime's white space for the ASCII range; any other character,
// including non-ASCII spaces, ends the skip and then fails the scan.
bool IsSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::u16string_view Leading(std::u16string_view text, std::size_t limit) {
    return text.substr(0, std::min(limit, text.size()));
}

std::size_t SkipSpace(std::u16string_view text, std::size_t i) {
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
}

// Reads "[sign]digits" at the start of the text (after white space) as a
// magnitude that saturates just above 2^32, which is enough to tell every
// out-of-range number from every number in range.
struct LeadingInteger {
    bool found = false;
    bool negative = false;
    std::uint64_t magnitude = 0;
};

LeadingInteger ScanLeadingInteger(std::u16string_view text) {
    LeadingInteger result;
    std::size_t i = SkipSpace(text, 0);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        result.negative = text[i] == u'-';
        ++i;
    }
    constexpr std::uint64_t kSaturated = std::uint64_t{1} << 33;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        result.found = true;
        result.magnitude = std::min(kSaturated, result.magnitude * 10 + (text[i] - u'0'));
    }
    return result;
}

} // namespace

bool ScanDouble(std::u16string_view text, double& value) {
    text = Leading(text, kFloatTextLimit);
    std::size_t i = SkipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // The number without its sign, in ASCII for the conversion.
    std::string number;
    std::size_t integerDigits = 0;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++integerDigits, ++digits)
        number += static_cast<char>(text[i]);
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits)
            number += static_cast<char>(text[i]);
    }
    if (digits == 0)
        return false;

    // An exponent counts only when at least one digit follows "e" and its
    // sign; otherwise the number ends before the "e".
    long long exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            exponentNegative = text[j] == u'-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            number += 'e';
            if (exponentNegative)
                number += '-';
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                number += static_cast<char>(text[j]);
                exponent = std::min(exponent * 10 + (text[j] - u'0'), 1'000'000'000LL);
            }
            if (exponentNegative)
                exponent = -exponent;
        }
    }

    double magnitude = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(),
                                              magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide which by the position of
        // the first significant digit, as the conversion gives no value.
        const std::size_t firstSignificant = number.find_first_of("123456789");
        long long position =
            static_cast<long long>(integerDigits) - static_cast<long long>(firstSignificant);
        if (firstSignificant > integerDigits)
            ++position; // the full stop sits between them
        magnitude = position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || end != number.data() + number.size()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool ScanFloat(std::u16string_view text, float& value) {
    double read = 0;
    if (!ScanDouble(text, read))
        return false;
    value = static_cast<float>(read);
    return true;
}

bool ScanInt(std::u16string_view text, std::int32_t& value) {
    const LeadingInteger read = ScanLeadingInteger(Leading(text, kIntegerTextLimit));
    if (!read.found)
        return false;
    const std::uint64_t limit =
        read.negative ? std::uint64_t{1} << 31 : std::numeric_limits<std::int32_t>::max();
    if (read.magnitude > limit)
        return false;
    value = read.negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(read.magnitude))
                          : static_cast<std::int32_t>(read.magnitude);
    return true;
}

bool ScanUnsigned(std::u16string_view text, std::uint32_t& value) {
    const LeadingInteger read = ScanLeadingInteger(Leading(text, kIntegerTextLimit));
    if (!read.found || read.magnitude > std::numeric_limits<std::uint32_t>::max() ||
        (read.negative && read.magnitude != 0))
        return false;
    value = static_cast<std::uint32_t>(read.magnitude);
    return true;
}

} // namespace tallivant::core
