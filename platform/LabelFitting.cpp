#include "platform/LabelFitting.h"

#include <QLabel>

namespace tallivant::platform {

namespace {
// Below this the text would look squeezed; a box that needs more keeps what it has.
constexpr double kTightestSpacing = 95.0;
constexpr double kStep = 0.5;

bool fits(const QLabel& label) {
    if (label.wordWrap()) {
        return label.heightForWidth(label.width()) <= label.height();
    }
    return label.sizeHint().width() <= label.width();
}
} // namespace

void KeepTextInsideItsBox(QLabel* label) {
    if (label == nullptr || label->text().isEmpty() || fits(*label)) {
        return;
    }
    const bool ownFont = label->testAttribute(Qt::WA_SetFont);
    const QFont original = label->font();
    QFont font = original;
    for (double spacing = 100.0 - kStep; spacing >= kTightestSpacing; spacing -= kStep) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        label->setFont(font);
        if (fits(*label)) {
            return;
        }
    }
    // Squeezing did not help: the label goes back to the font it had, its own
    // or the one it inherits.
    label->setFont(ownFont ? original : QFont());
}

void KeepTextsInsideTheirBoxes(QWidget* page) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
        KeepTextInsideItsBox(label);
    }
}

} // namespace tallivant::platform
