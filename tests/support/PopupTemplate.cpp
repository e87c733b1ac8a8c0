/*
 * Builds a popup-style DialogTemplate with the given id, size and controls; its other fields keep
 * their defaults.
 */
#include "tests/support/PopupTemplate.h"

#include <utility>

namespace tallivant::test_support {

DialogTemplate PopupTemplate(int id, int cx, int cy, std::vector<ControlTemplate> controls) {
    DialogTemplate dialog;
    dialog.id = id;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.style = DialogStyle::Popup;
    dialog.controls = std::move(controls);
    return dialog;
}

} // namespace tallivant::test_support
