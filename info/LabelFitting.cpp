/*
 * Narrows a label's letter spacing in half-percent steps until its text fits. A wrapping label
 * must fit its height at its width, and a single-line label its width.
 */
#include "info/LabelFitting.h"

#include <QLabel>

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
    QFont font = label->font();
    // Tries 99.5, 99.0 … 95.0, ten settings; when none fits, the label is left at the last one,
    // 95.
    for (double spacing = 100.0 - kStep; spacing >= kTightestSpacing; spacing -= kStep) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        label->setFont(font);
        if (fits(*label)) {
            return;
        }
    }
}

void KeepTextsInsideTheirBoxes(QWidget* page) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
        KeepTextInsideItsBox(label);
    }
}
