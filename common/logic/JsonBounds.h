#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>

namespace tallivant::common {

// The bounds a JSON file is read and saved within: its size, how deep arrays
// and objects nest, and how many values and members it holds (its commas,
// colons and opening brackets outside strings).
struct JsonBounds {
    std::size_t maxBytes = 0;
    int maxDepth = 0;
    std::size_t maxValues = SIZE_MAX;
};

// Bounds for a text this program wrote itself from values read within a
// file's bounds: only its syntax is checked.
inline constexpr JsonBounds kJsonTextWritten{SIZE_MAX, 1 << 20, SIZE_MAX};

} // namespace tallivant::common
