/*
 * Builds a letter from the disputes it is given: the kind box picks the letter kind, and each
 * change of kind or of the statement text re-runs takeKind. takeKind works out the recipient from
 * the creditor log, shows or hides the statement and tracking boxes, and disables Print...
 * whenever whyNoLetter gives a reason. OnPrint gathers the ticked enclosures and hands the
 * printout to the print job. Once a method of verification letter has gone through the job,
 * requestsToTrack gives the tracker one request per item to log, if the track box is ticked.
 */
#include "disputes/CDisputeLetterDialog.h"

#include "common/PrintJob.h"
#include "disputes/logic/LetterPrintout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace tallivant::disputes {

// letter and creditors are moved in. The kind, recipient and statement in letter_ are overwritten
// by takeKind before any use.
CDisputeLetterDialog::CDisputeLetterDialog(LetterInput letter,
                                           std::vector<CreditorContact> creditors,
                                           const CalendarDate& today, QWidget* parent)
    : QDialog(parent), letter_(std::move(letter)), creditors_(std::move(creditors)), today_(today),
      kind_(new QComboBox(this)), to_(new QLabel(this)),
      copyOfId_(new QCheckBox(QStringLiteral("A copy of my &ID"), this)),
      proofOfAddress_(new QCheckBox(QStringLiteral("Proof of my &address"), this)),
      reportPage_(new QCheckBox(QStringLiteral("The &report page with the item marked"), this)),
      statementLabel_(new QLabel(
          QStringLiteral("&Statement (at most %1 words):").arg(kMostStatementWords), this)),
      statement_(new QPlainTextEdit(this)), problem_(new QLabel(this)),
      track_(new QCheckBox(QStringLiteral("&Track the request in the log (due %1 days after it "
                                          "arrives)")
                               .arg(kVerificationAnswerDays),
                           this)) {
    setWindowTitle(QStringLiteral("Letter"));
    setSizeGripEnabled(true);
    // The order of these six items must match kLetterKinds, because takeKind turns the box's index
    // straight into a kind.
    kind_->addItem(QStringLiteral("Dispute letter"));
    kind_->addItem(QStringLiteral("Follow-up letter (no answer by the due date)"));
    kind_->addItem(QStringLiteral("Goodwill letter (an accurate late payment)"));
    kind_->addItem(QStringLiteral("Method of verification (after \"verified as accurate\")"));
    kind_->addItem(QStringLiteral("Debt validation (to a debt collector)"));
    kind_->addItem(QStringLiteral("Consumer statement (after \"verified as accurate\")"));
    // The first addItem already moves the index from -1 to 0 and fires takeKind, before print_
    // exists. That is why takeKind checks print_ for null.
    connect(kind_, &QComboBox::currentIndexChanged, this, &CDisputeLetterDialog::takeKind);

    auto* advice = new QLabel(QString::fromUtf16(kNotLegalAdvice), this);
    advice->setWordWrap(true);
    problem_->setWordWrap(true);
    problem_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    problem_->setObjectName(QStringLiteral("whyNoLetter"));
    statement_->setTabChangesFocus(true);
    statementLabel_->setBuddy(statement_);
    // Retyping the statement re-runs the whole check, so Print... follows the word limit as the
    // user types.
    connect(statement_, &QPlainTextEdit::textChanged, this, &CDisputeLetterDialog::takeKind);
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
    form->addRow(statementLabel_, statement_);
    form->addRow(QString(), track_);
    // Ticked by default. The box only shows for method of verification letters, but its state is
    // still read by requestsToTrack.
    track_->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    print_ = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    print_->setAccessibleName(QStringLiteral("Print..."));
    connect(print_, &QPushButton::clicked, this, &CDisputeLetterDialog::OnPrint);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(advice);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // Run once more now that every widget exists, so the recipient line, the problem line and
    // Print... match the first kind.
    takeKind();
}

void CDisputeLetterDialog::takeKind() {
    // std::max guards the -1 index of an empty box, which would otherwise index before
    // kLetterKinds.
    letter_.kind = kLetterKinds[std::max(0, kind_->currentIndex())];
    // The recipient is derived again on every call, so switching between kinds that go to a bureau
    // and kinds that go to a creditor always updates the name and address.
    letter_.recipient = LetterRecipientOf(letter_.kind, letter_.items, creditors_);
    letter_.statement = statement_->toPlainText().toStdU16String();
    const bool statement = letter_.kind == LetterKind::ConsumerStatement;
    statementLabel_->setVisible(statement);
    statement_->setVisible(statement);
    track_->setVisible(letter_.kind == LetterKind::MethodOfVerification);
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
    // The sentence is what a screen reader says of the line.
    const QString why = QString::fromStdU16String(whyNoLetter());
    problem_->setText(why);
    problem_->setAccessibleName(why);
    problem_->setVisible(!why.isEmpty());
    // Null only during construction, before the button box is built.
    if (print_ != nullptr) {
        print_->setEnabled(why.isEmpty());
    }
    // Hidden or shown rows and longer sentences change the height needed. fitHeight only acts once
    // the window is visible.
    fitHeight();
}

// WhyNoLetterOfKind takes pointers, so the items held by value in letter_ are lent to it as
// addresses.
std::u16string CDisputeLetterDialog::whyNoLetter() const {
    std::vector<const DisputeRecord*> items;
    for (const DisputeRecord& item : letter_.items) {
        items.push_back(&item);
    }
    std::u16string why = WhyNoLetterOfKind(letter_.kind, items, today_);
    // The statement is only checked when the kind itself allows a letter, so the reason about the
    // kind is the one shown first.
    if (why.empty() && letter_.kind == LetterKind::ConsumerStatement) {
        why = WhyNoStatement(letter_.statement);
    }
    return why;
}

void CDisputeLetterDialog::fitHeight() {
    // Before it first shows, the window takes the size its lines ask for.
    QLayout* lines = layout();
    if (lines == nullptr || !isVisible()) {
        return;
    }
    lines->activate();
    // With wrapped labels the height depends on the width, so the height for the current width is
    // used when the layout offers one.
    const int needed = lines->hasHeightForWidth() ? lines->totalHeightForWidth(width())
                                                  : lines->totalSizeHint().height();
    // Only grows the window, never shrinks it below a height the user chose.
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
        // MarkedReportPage, and any value not listed above, falls through to the report page box.
        break;
    }
    return reportPage_;
}

void CDisputeLetterDialog::OnPrint() {
    // Rereads the kind and statement so the letter printed matches what the boxes show now.
    takeKind();
    if (!whyNoLetter().empty()) {
        return;
    }
    // The enclosures are rebuilt from the three boxes on each print, so unticking one between
    // prints removes it.
    letter_.enclosures.clear();
    for (Enclosure each :
         {Enclosure::CopyOfId, Enclosure::ProofOfAddress, Enclosure::MarkedReportPage}) {
        if (enclosureBox(each)->isChecked()) {
            letter_.enclosures.insert(each);
        }
    }
    const PrintLayout layout = LetterPrintout(letter_);
    // Only a letter that reached a printer is a request sent.
    RunPrintJob(this, layout.documentName, [this, &layout](PrintDevice&) {
        // Set inside the job's callback, so it only turns true when the job asks for the layout.
        // Once true it stays true, even if a later print is of another kind.
        verificationPrinted_ =
            verificationPrinted_ || letter_.kind == LetterKind::MethodOfVerification;
        return layout;
    });
}

std::vector<DisputeRecord> CDisputeLetterDialog::requestsToTrack() const {
    std::vector<DisputeRecord> requests;
    // Empty unless a verification letter was printed and the track box is still ticked when this
    // is called. Each request is dated with the letter's date.
    if (verificationPrinted_ && track_->isChecked()) {
        for (const DisputeRecord& item : letter_.items) {
            requests.push_back(VerificationRequest(item, letter_.date));
        }
    }
    return requests;
}

} // namespace tallivant::disputes
