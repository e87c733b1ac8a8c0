#pragma once

#include "common/Page.h"
#include "core/Namespaces.h"

#include <memory>

namespace tallivant::common {
class ChildPage;
} // namespace tallivant::common

namespace tallivant::app {

// The menu is a grid of three columns and three rows of tools.
inline constexpr int kMenuColumns = 3;
inline constexpr int kMenuRows = 3;

// Where a tool's button stands on the menu, counted from the top left, with
// its picture and the ids of the button and of the caption under it (MainId).
struct MenuCell {
    int column = -1;
    int row = -1;
    const char16_t* picture = nullptr;
    int button = 0;
    int caption = 0;

    // The menu page itself has no cell.
    constexpr bool onMenu() const { return column >= 0; }
};

// A page of the host, described once: all that the host, the menu, the
// screenshot tool and the tests know of it. The members without a default
// must each be given: a table that leaves one out does not compile
// (-Wmissing-field-initializers).
struct PageDescriptor {
    Page id;
    // What a screen reader calls the page; for a tool also the caption under
    // its button on the menu and the button's name.
    const char16_t* name;
    // The menu itself gives an empty cell.
    MenuCell menu;
    // Its picture's file name in the screenshots, after the page's number:
    // "creditor-log" for 7-creditor-log.png.
    const char* screenshot;
    std::unique_ptr<ChildPage> (*make)();
    // Made when the host starts, before anything is shown, rather than when
    // first asked for: the logs read their files at start.
    bool madeAtStart = false;
    // What the host does each time before it shows the page, if anything.
    void (*beforeShown)(ChildPage& page) = nullptr;
};

} // namespace tallivant::app
