/*
 * Scales a by b/c through a 64-bit product with rounding, giving -1 for a zero divisor or a result
 * beyond int32.
 */
#include "core/MulDiv.h"

#include <cstdlib>

namespace tallivant::core {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::uint64_t num = static_cast<std::uint64_t>(std::llabs(product));
    const std::uint64_t den = static_cast<std::uint64_t>(std::llabs(static_cast<std::int64_t>(c)));
    // Adding half the divisor rounds the magnitude: 15/2 gives 8, so -15/2 gives -8.
    const std::uint64_t rounded = (num + den / 2) / den;
    if (rounded > 0x7FFFFFFFu) {
        return -1;
    }
    const auto magnitude = static_cast<std::int32_t>(rounded);
    return negative ? -magnitude : magnitude;
}

} // namespace tallivant::core
