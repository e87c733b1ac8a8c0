#pragma once

#include "disputes/logic/DisputeLetter.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// The name and postal address letters are signed with; nothing more is asked.
class CYourDetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CYourDetailsDialog(const YourDetails& details, QWidget* parent = nullptr);

    YourDetails details() const;
    QLineEdit* nameBox() const { return name_; }
    QPlainTextEdit* addressBox() const { return address_; }

private:
    QLineEdit* name_;
    QPlainTextEdit* address_;
};
