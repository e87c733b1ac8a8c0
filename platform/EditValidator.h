#pragma once

#include <QValidator>

class QLineEdit;

// What an edit box accepts from typing and pasting: only digits when it is a
// digits-only box, and, when it does not scroll horizontally, only as much text
// as fits its visible width.
class EditValidator : public QValidator {
    Q_OBJECT
public:
    EditValidator(QLineEdit* edit, bool digitsOnly, bool widthLimited);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* edit_;
    bool digitsOnly_;
    bool widthLimited_;
};
