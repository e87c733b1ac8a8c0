#include "disputes/CDisputeLetterDialog.h"

#include "common/PrintJob.h"
#include "disputes/logic/LetterPrintout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr LetterKind kKinds[] = {LetterKind::Dispute, LetterKind::FollowUp, LetterKind::Goodwill};
} // namespace

CDisputeLetterDialog::CDisputeLetterDialog(LetterInput letter,
                                           std::vector<CreditorContact> creditors,
                                           const CalendarDate& today, QWidget* parent)
    : QDialog(parent), letter_(std::move(letter)), creditors_(std::move(creditors)), today_(today),
      kind_(new QComboBox(this)), to_(new QLabel(this)),
      copyOfId_(new QCheckBox(QStringLiteral("A copy of my &ID"), this)),
      proofOfAddress_(new QCheckBox(QStringLiteral("Proof of my &address"), this)),
      reportPage_(new QCheckBox(QStringLiteral("The &report page with the item marked"), this)),
      problem_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Letter"));
    setSizeGripEnabled(true);
    kind_->addItem(QStringLiteral("Dispute letter"));
    kind_->addItem(QStringLiteral("Follow-up letter (no answer by the due date)"));
    kind_->addItem(QStringLiteral("Goodwill letter (an accurate late payment)"));
    connect(kind_, &QComboBox::currentIndexChanged, this, &CDisputeLetterDialog::takeKind);

    auto* advice = new QLabel(QString::fromUtf16(kNotLegalAdvice), this);
    advice->setWordWrap(true);
    problem_->setWordWrap(true);
    problem_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    problem_->setAccessibleName(QStringLiteral("Why no letter"));
    to_->setWordWrap(true);
    to_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    to_->setAccessibleName(QStringLiteral("To"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Kind of letter:"), kind_);
    form->addRow(QStringLiteral("To:"), to_);
    auto* enclosures = new QVBoxLayout;
    enclosures->addWidget(copyOfId_);
    enclosures->addWidget(proofOfAddress_);
    enclosures->addWidget(reportPage_);
    form->addRow(QStringLiteral("Enclosed:"), enclosures);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print =
        buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    print->setAccessibleName(QStringLiteral("Print..."));
    connect(print, &QPushButton::clicked, this, &CDisputeLetterDialog::OnPrint);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(advice);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    takeKind();
}

void CDisputeLetterDialog::takeKind() {
    problem_->clear();
    letter_.kind = kKinds[std::max(0, kind_->currentIndex())];
    letter_.recipient = LetterRecipientOf(letter_.kind, letter_.items, creditors_);
    QString to = QString::fromStdU16String(letter_.recipient.name);
    if (to.isEmpty()) {
        to = QStringLiteral("No creditor is named in the disputes chosen.");
    } else if (letter_.recipient.address.find_first_not_of(u" \t\r\n") == std::u16string::npos) {
        to += GoesToCreditor(letter_.kind)
                  ? QStringLiteral(" (the Creditor Log holds no mailing address for it: the "
                                   "letter leaves lines to write it in by hand)")
                  : QStringLiteral(" (the letter leaves lines to write the address in by hand)");
    }
    to_->setText(to);
    fitHeight();
}

void CDisputeLetterDialog::fitHeight() {
    // Before it first shows, the window takes the size its lines ask for.
    QLayout* lines = layout();
    if (lines == nullptr || !isVisible()) {
        return;
    }
    lines->activate();
    const int needed = lines->hasHeightForWidth() ? lines->totalHeightForWidth(width())
                                                  : lines->totalSizeHint().height();
    if (height() < needed) {
        resize(width(), needed);
    }
}

QCheckBox* CDisputeLetterDialog::enclosureBox(Enclosure enclosure) const {
    switch (enclosure) {
    case Enclosure::CopyOfId:
        return copyOfId_;
    case Enclosure::ProofOfAddress:
        return proofOfAddress_;
    case Enclosure::MarkedReportPage:
        break;
    }
    return reportPage_;
}

void CDisputeLetterDialog::OnPrint() {
    takeKind();
    std::vector<const DisputeRecord*> items;
    for (const DisputeRecord& item : letter_.items) {
        items.push_back(&item);
    }
    const std::u16string why = WhyNoLetterOfKind(letter_.kind, items, today_);
    problem_->setText(QString::fromStdU16String(why));
    if (!why.empty()) {
        fitHeight();
        return;
    }
    letter_.enclosures.clear();
    for (Enclosure each :
         {Enclosure::CopyOfId, Enclosure::ProofOfAddress, Enclosure::MarkedReportPage}) {
        if (enclosureBox(each)->isChecked()) {
            letter_.enclosures.insert(each);
        }
    }
    RunPrintJob(this, LetterPrintout(letter_));
}
