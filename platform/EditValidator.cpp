#include "platform/EditValidator.h"

#include "platform/InputNotice.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tallivant::platform {

EditValidator::EditValidator(QLineEdit* edit, bool digitsOnly, bool widthLimited)
    : QValidator(edit), edit_(edit), digitsOnly_(digitsOnly), widthLimited_(widthLimited) {}

QValidator::State EditValidator::validate(QString& input, int&) const {
    if (digitsOnly_) {
        bool separator = false;
        for (QChar c : input) {
            if (c == u'.' || c == u',') {
                separator = true;
            } else if (c < u'0' || c > u'9') {
                if (!notice_.isEmpty()) {
                    InputNotice::show(edit_, notice_);
                }
                return Invalid;
            }
        }
        // A decimal point or a separator stays in the box as typed: dropped, a
        // fast typist's 4850.25 would become 485025 unseen. The box's reader
        // refuses it when the dialog is confirmed. (The box also asks when it
        // loses the focus: the notice is only for the one typing.)
        const InputNotice* shown = InputNotice::shownAt(edit_);
        if (separator && !notice_.isEmpty() && edit_->hasFocus() &&
            (shown == nullptr || !shown->isVisible())) {
            InputNotice::show(edit_, notice_);
        }
    }
    if (widthLimited_) {
        QStyleOptionFrame option;
        option.initFrom(edit_);
        option.lineWidth = edit_->hasFrame() ? 1 : 0;
        const QRect area =
            edit_->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit_);
        const QMargins margins = edit_->textMargins();
        // The line edit keeps a two-pixel margin on each side of its text.
        const int room = area.width() - margins.left() - margins.right() - 4;
        if (edit_->fontMetrics().horizontalAdvance(input) > room) {
            // Only for the one typing: a text set by the program is checked too.
            if (!fullNotice_.isEmpty() && edit_->hasFocus()) {
                InputNotice::show(edit_, fullNotice_);
            }
            return Invalid;
        }
    }
    return Acceptable;
}

} // namespace tallivant::platform
