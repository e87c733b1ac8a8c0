/*
 * Builds the menu page's control template from the page descriptors. The cells of the pages on the
 * menu are gathered in page order. A sorted copy gives the buttons in row-then-column order, and
 * the captions follow in the unsorted page order. Each cell sits on a 105 by 82 grid.
 */
#include "app/MainTemplate.h"

#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace tallivant::app {

using namespace ControlFlag;

namespace {
// A cell of the grid is a picture button with its caption below it.
constexpr int kCellWidth = 105;
constexpr int kCellHeight = 82;

// Cell column 1, row 2: button at (127, 167), 78 by 65; caption at (115, 232), 100 by 14. Its top,
// 68, is just below the button's bottom, 3 + 65.
Rows::Box menuButtonBox(const MenuCell& cell) {
    return {22 + kCellWidth * cell.column, 3 + kCellHeight * cell.row, 78, 65};
}
Rows::Box menuCaptionBox(const MenuCell& cell) {
    return {10 + kCellWidth * cell.column, 68 + kCellHeight * cell.row, 100, 14};
}
constexpr std::uint32_t kCaption = Group | AlignCenter;
} // namespace

DialogTemplate MainTemplate(std::span<const PageDescriptor> pages) {
    std::vector<const MenuCell*> cells;
    for (const PageDescriptor& page : pages) {
        if (page.menu.onMenu()) {
            cells.push_back(&page.menu);
        }
    }
    // This is a copy, because the captions below still need page order.
    std::vector<const MenuCell*> grid = cells;
    std::ranges::sort(grid, [](const MenuCell* a, const MenuCell* b) {
        return std::tie(a->row, a->column) < std::tie(b->row, b->column);
    });
    std::vector<ControlTemplate> rows;
    for (const MenuCell* cell : grid) {
        rows.push_back(Rows::PictureButton(cell->button, cell->picture, menuButtonBox(*cell)));
    }
    for (const MenuCell* cell : cells) {
        rows.push_back(Rows::Text(cell->caption, u"Static", menuCaptionBox(*cell), kCaption));
    }
    return ChildPageTemplate(129, std::move(rows));
}

} // namespace tallivant::app
