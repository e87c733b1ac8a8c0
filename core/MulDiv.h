#pragma once

#include <cstdint>

namespace tallivant::core {

// a * b / c in 64 bits, rounded to the nearest integer (halves away from zero);
// -1 when c is 0, a value no font height or position takes.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

} // namespace tallivant::core
