#pragma once

#include "core/Namespaces.h"
#include "disputes/logic/DisputeLetter.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace tallivant::disputes {

// The name, postal address and telephone number letters are signed with;
// nothing more is asked.
// Details that could not be kept (fits false) are refused at the box on OK.
class CYourDetailsDialog : public QDialog {
    Q_OBJECT
public:
    using Fits = std::function<bool(const YourDetails&)>;
    explicit CYourDetailsDialog(const YourDetails& details, QWidget* parent = nullptr,
                                Fits fits = {});

    YourDetails details() const;
    QLineEdit* nameBox() const { return name_; }
    QPlainTextEdit* addressBox() const { return address_; }
    QLineEdit* telephoneBox() const { return telephone_; }

    // The refusal shown at the longer box for details too long to keep.
    static const QString kTooLong;

private:
    void OnOk();

    Fits fits_;
    QLineEdit* name_;
    QPlainTextEdit* address_;
    QLineEdit* telephone_;
};

} // namespace tallivant::disputes
