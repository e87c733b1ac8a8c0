#pragma once

#include "core/Namespaces.h"

#include <QValidator>

class QLineEdit;

namespace tallivant::platform {

// What an edit box accepts from typing and pasting: only digits when it is a
// digits-only box (and the decimal points and separators typed among them,
// which its reader refuses, so that no number changes unseen), and, when it
// does not scroll horizontally, only as much text as fits its visible width.
// What it refuses is refused whole, never taken in part.
class EditValidator : public QValidator {
    Q_OBJECT
public:
    EditValidator(QLineEdit* edit, bool digitsOnly, bool widthLimited);

    State validate(QString& input, int& pos) const override;

    // Shown at the box when it refuses a character that is not a digit (typed,
    // or anywhere in a pasted text, which is then refused whole).
    void setRefusalNotice(const QString& notice) { notice_ = notice; }
    // Shown at the box when what is typed or pasted into it would not fit.
    void setFullNotice(const QString& notice) { fullNotice_ = notice; }

private:
    QLineEdit* edit_;
    bool digitsOnly_;
    bool widthLimited_;
    QString notice_;
    QString fullNotice_;
};

} // namespace tallivant::platform
