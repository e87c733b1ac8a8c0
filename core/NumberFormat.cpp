#include "core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tallivant::core {

namespace {

// Every character written below is ASCII, so each byte is one code unit.
std::u16string Widen(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Infinities and NaNs as the C runtime of our platform writes them; to_chars
// alone would write them too, but without the sign rule made explicit here.
std::u16string NonFinite(double value) {
    std::u16string text = std::signbit(value) ? u"-" : u"";
    text += std::isnan(value) ? u"nan" : u"inf";
    return text;
}

} // namespace

std::u16string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFinite(value);
    // The widest double, 1.8e308, has 309 integer digits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 20));
    return Widen(std::string_view(buffer, result.ptr - buffer));
}

std::u16string FormatDollars(double value) {
    return u"$" + FormatFixed(value);
}

std::u16string FormatGeneral(double value, int significantDigits) {
    if (!std::isfinite(value))
        return NonFinite(value);
    // A negative precision means the default, as in printf. The cap keeps the
    // text inside the buffer; it shows only for the few tiny doubles whose
    // exact expansion has more than 300 significant digits.
    if (significantDigits < 0)
        significantDigits = 6;
    significantDigits = std::min(significantDigits, 300);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significantDigits);
    return Widen(std::string_view(buffer, result.ptr - buffer));
}

std::u16string FormatInt(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Widen(std::string_view(buffer, result.ptr - buffer));
}

std::u16string FormatUnsigned(std::uint32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Widen(std::string_view(buffer, result.ptr - buffer));
}

std::u16string FormatUnsigned64(std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Widen(std::string_view(buffer, result.ptr - buffer));
}

} // namespace tallivant::core
