/*
 * Gives drop-down items and selection to the QComboBox that controlAs finds for a control. When it
 * finds none, adding and setting do nothing and the selection reads -1.
 */
#include "platform/ListItems.h"

#include "platform/Controls.h"

#include <QComboBox>

namespace tallivant::platform {

void addListItems(QWidget* control, std::span<const std::u16string_view> items) {
    if (auto* combo = controlAs<QComboBox>(control)) {
        for (std::u16string_view text : items) {
            combo->addItem(QStringView(text).toString());
        }
    }
}

int listSelection(QWidget* control) {
    const auto* combo = controlAs<QComboBox>(control);
    return combo == nullptr ? -1 : combo->currentIndex();
}

void setListSelection(QWidget* control, int index) {
    // The index goes to setCurrentIndex unchanged, so -1 clears the selection.
    if (auto* combo = controlAs<QComboBox>(control)) {
        combo->setCurrentIndex(index);
    }
}

} // namespace tallivant::platform
