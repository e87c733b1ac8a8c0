#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <vector>

namespace tallivant::common {

// The rows that go on one page of a ruled list.
struct PageRows {
    std::size_t first = 0;
    std::size_t count = 0;

    friend bool operator==(const PageRows&, const PageRows&) = default;
};

// Splits rowCount rows into pages of rowsPerPage, the last page holding the
// rest. A list that exactly fills its pages starts no extra page; an empty list
// has no pages.
std::vector<PageRows> PageBreaks(std::size_t rowCount, std::size_t rowsPerPage);

} // namespace tallivant::common
