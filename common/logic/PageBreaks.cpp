/*
 * Cuts rows into pages of rowsPerPage: 7 rows by 3 give {0,3}, {3,3}, {6,1}.
 */
#include "common/logic/PageBreaks.h"

#include <algorithm>

namespace tallivant::common {

std::vector<PageRows> PageBreaks(std::size_t rowCount, std::size_t rowsPerPage) {
    std::vector<PageRows> pages;
    // Zero per page gives no pages, not an endless loop.
    if (rowsPerPage == 0) {
        return pages;
    }
    for (std::size_t first = 0; first < rowCount; first += rowsPerPage) {
        pages.push_back({first, std::min(rowsPerPage, rowCount - first)});
    }
    return pages;
}

} // namespace tallivant::common
