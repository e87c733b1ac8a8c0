/*
 * Shows the signer's details in three boxes filled from the given YourDetails, and on OK hands the
 * trimmed texts to the fits check before accepting. When the check refuses them, the dialog stays
 * open, focus goes to the box with the most text and the kTooLong notice is shown there. With no
 * check given, OK always accepts. The caller reads the result through details() once the dialog is
 * accepted.
 */
#include "disputes/CYourDetailsDialog.h"

#include "platform/InputNotice.h"
#include "platform/WindowFit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tallivant::disputes {

const QString CYourDetailsDialog::kTooLong =
    QStringLiteral("Your name, address and telephone number are too long to keep: together they "
                   "must stay well under 64 KB. Shorten them.");

CYourDetailsDialog::CYourDetailsDialog(const YourDetails& details, QWidget* parent, Fits fits)
    : QDialog(parent), fits_(std::move(fits)), name_(new QLineEdit(this)),
      address_(new QPlainTextEdit(this)), telephone_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Your details"));
    setSizeGripEnabled(true);
    // Without this, Tab in the address box would type a tab character instead of moving on to the
    // telephone box.
    address_->setTabChangesFocus(true);
    name_->setText(QString::fromStdU16String(details.name));
    address_->setPlainText(QString::fromStdU16String(details.address));
    telephone_->setText(QString::fromStdU16String(details.telephone));
    auto* note = new QLabel(QStringLiteral("Letters to a bureau leave a line for your Social "
                                           "Security number and date of birth, to write by hand: "
                                           "they are never kept."),
                            this);
    note->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), name_);
    form->addRow(QStringLiteral("&Address:"), address_);
    form->addRow(QStringLiteral("&Telephone:"), telephone_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CYourDetailsDialog::OnOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout;
    layout->addLayout(form);
    layout->addWidget(note);
    auto* below = new QVBoxLayout;
    below->addWidget(buttons);
    FitLaidOutWindow(*this, layout, below);
}

YourDetails CYourDetailsDialog::details() const {
    // Trimmed, so spaces or blank lines around a text are neither kept nor counted by the fits
    // check.
    return {name_->text().trimmed().toStdU16String(),
            address_->toPlainText().trimmed().toStdU16String(),
            telephone_->text().trimmed().toStdU16String()};
}

void CYourDetailsDialog::OnOk() {
    const YourDetails typed = details();
    if (fits_ && !fits_(typed)) {
        // The box picked holds the longest trimmed text: the telephone when it beats both others,
        // then the name when it beats the address, and the address on any tie. For example, name
        // 10, address 10 and telephone 5 picks the address.
        QWidget* box = typed.telephone.size() > std::max(typed.name.size(), typed.address.size())
                           ? static_cast<QWidget*>(telephone_)
                       : typed.name.size() > typed.address.size() ? static_cast<QWidget*>(name_)
                                                                  : address_;
        box->setFocus();
        InputNotice::show(box, kTooLong);
        return;
    }
    accept();
}

} // namespace tallivant::disputes
