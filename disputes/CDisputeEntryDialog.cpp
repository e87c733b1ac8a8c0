/*
 * A Qt dialog that edits one DisputeRecord. The constructor builds the form and fills every box
 * from the record. showCountedDue keeps the counted due-date hint, the answer-clock note and the
 * item-date label current as the user types. accept reads the boxes into a copy, checks it with
 * CheckDispute and writes it back only when it passes, so the record pointer stays in use until
 * then. The all-bureaus tick stays hidden unless offerAllBureaus is called, and allBureaus tells
 * the caller whether it counts.
 */
#include "disputes/CDisputeEntryDialog.h"

#include "common/logic/CreditBureaus.h"
#include "disputes/DisputeDateText.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTexts.h"
#include "platform/InputNotice.h"
#include "platform/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallivant::disputes {

namespace {
QLineEdit* DateBox(QWidget* parent) {
    // Date boxes show the locale's date pattern as their hint; showCountedDue replaces the due
    // box's hint.
    auto* box = new QLineEdit(parent);
    box->setPlaceholderText(LocaleDateHint());
    return box;
}

QPlainTextEdit* WordsBox(QWidget* parent) {
    // Tab moves focus instead of typing a tab, and the box is at least three lines tall.
    auto* box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    box->setMinimumHeight(box->fontMetrics().lineSpacing() * 3);
    return box;
}
} // namespace

CDisputeEntryDialog::CDisputeEntryDialog(DisputeRecord* record,
                                         const std::vector<std::u16string>& creditors,
                                         const CalendarDate& today, QWidget* parent)
    : QDialog(parent), record_(record), today_(today), recipient_(new QComboBox(this)),
      creditor_(new QComboBox(this)), account_(new QLineEdit(this)), kind_(new QComboBox(this)),
      chapter_(new QComboBox(this)), reason_(WordsBox(this)), sent_(DateBox(this)),
      received_(DateBox(this)), method_(new QComboBox(this)), tracking_(new QLineEdit(this)),
      freeReport_(new QCheckBox(QStringLiteral("Sent after a &free annual report"), this)),
      moreInformation_(new QCheckBox(QStringLiteral("Sent &more information later"), this)),
      moreInformationSent_(DateBox(this)), due_(DateBox(this)), status_(new QComboBox(this)),
      answered_(DateBox(this)), delinquency_(DateBox(this)), itemDateLabel_(new QLabel(this)),
      clockNote_(new QLabel(this)), notes_(WordsBox(this)), correctTo_(new QLineEdit(this)),
      confirmation_(new QLineEdit(this)), validationNotice_(DateBox(this)),
      allBureaus_(new QCheckBox(QStringLiteral("All &3 bureaus, one dispute each"), this)) {
    // Every widget is created with the dialog as parent, so Qt deletes them together.
    setWindowTitle(QStringLiteral("Dispute"));
    setSizeGripEnabled(true);

    // Both take any name typed: a creditor or collector need not be in the log.
    for (QComboBox* box : {recipient_, creditor_}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    // The bureaus come first in the recipient list, then the log's creditor names; empty names and
    // names already listed are skipped.
    for (const CreditBureau& bureau : CreditBureaus::kAll) {
        recipient_->addItem(QString::fromUtf16(bureau.name));
    }
    for (const std::u16string& name : creditors) {
        if (!name.empty() && recipient_->findText(Q(name)) < 0) {
            recipient_->addItem(Q(name));
        }
        if (!name.empty() && creditor_->findText(Q(name)) < 0) {
            creditor_->addItem(Q(name));
        }
    }
    creditor_->lineEdit()->setPlaceholderText(QStringLiteral("The creditor that reports the item"));
    for (DisputeKind kind : kDisputeKinds) {
        kind_->addItem(Q(KindText(kind)));
    }
    // Only the chapters a bankruptcy is filed under are offered; another one
    // from an older log is shown as it is, for OK to refuse.
    chapter_->addItem(QStringLiteral("Not a bankruptcy"), 0);
    for (int chapter : kBankruptcyChapters) {
        chapter_->addItem(QStringLiteral("Chapter %1").arg(chapter), chapter);
    }
    // A chapter outside the offered list gets its own item, so the findData lookup below finds it.
    if (chapter_->findData(record_->bankruptcyChapter) < 0) {
        chapter_->addItem(QStringLiteral("Chapter %1").arg(record_->bankruptcyChapter),
                          record_->bankruptcyChapter);
    }
    for (SendMethod method : kSendMethods) {
        method_->addItem(Q(MethodText(method)));
    }
    for (DisputeStatus status : kDisputeStatuses) {
        status_->addItem(Q(StatusText(status)));
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Bureau or creditor:"), recipient_);
    form->addRow(QString(), allBureaus_);
    // Ticking all bureaus disables the single recipient box; accept then ignores what it holds.
    connect(allBureaus_, &QCheckBox::toggled, recipient_, &QWidget::setDisabled);
    form->addRow(QStringLiteral("&Creditor:"), creditor_);
    form->addRow(QStringLiteral("&Account number:"), account_);
    form->addRow(QStringLiteral("&Kind of item:"), kind_);
    form->addRow(QStringLiteral("Bank&ruptcy chapter:"), chapter_);
    form->addRow(QStringLiteral("&What is wrong:"), reason_);
    correctTo_->setPlaceholderText(QStringLiteral("Empty: ask that it be deleted"));
    form->addRow(QStringLiteral("Corr&ect to:"), correctTo_);
    form->addRow(QStringLiteral("Confirmat&ion number:"), confirmation_);
    form->addRow(QStringLiteral("Va&lidation notice came:"), validationNotice_);
    form->addRow(QStringLiteral("Date &sent:"), sent_);
    form->addRow(QStringLiteral("Date recei&ved:"), received_);
    form->addRow(QStringLiteral("&How sent:"), method_);
    form->addRow(QStringLiteral("&Tracking number:"), tracking_);
    form->addRow(QString(), freeReport_);
    form->addRow(QString(), moreInformation_);
    form->addRow(QStringLiteral("Date more information sent:"), moreInformationSent_);
    form->addRow(QStringLiteral("Response &due date:"), due_);
    clockNote_->setWordWrap(true);
    clockNote_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    form->addRow(QString(), clockNote_);
    form->addRow(QStringLiteral("Stat&us:"), status_);
    form->addRow(QStringLiteral("Date a&nswered:"), answered_);
    itemDateLabel_->setBuddy(delinquency_);
    form->addRow(itemDateLabel_, delinquency_);
    form->addRow(QStringLiteral("N&otes:"), notes_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through accept below, which may refuse and keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* below = new QVBoxLayout;
    below->addWidget(buttons);

    // Filling happens after all items are added, so each combo can find its current entry.
    // setEditText shows a stored name even when it is not in the list.
    recipient_->setEditText(Q(record_->recipient));
    creditor_->setEditText(Q(record_->creditor));
    account_->setText(Q(record_->accountNumber));
    // Indices follow the order items were added from kDisputeKinds; a value not found leaves the
    // first item current.
    for (std::size_t i = 0; i < kDisputeKinds.size(); ++i) {
        if (kDisputeKinds[i] == record_->kind) {
            kind_->setCurrentIndex(static_cast<int>(i));
        }
    }
    chapter_->setCurrentIndex(chapter_->findData(record_->bankruptcyChapter));
    reason_->setPlainText(Q(record_->reason));
    sent_->setText(LocaleDateText(record_->dateSent));
    received_->setText(LocaleDateText(record_->dateReceived));
    for (std::size_t i = 0; i < kSendMethods.size(); ++i) {
        if (kSendMethods[i] == record_->method) {
            method_->setCurrentIndex(static_cast<int>(i));
        }
    }
    tracking_->setText(Q(record_->trackingNumber));
    freeReport_->setChecked(record_->afterFreeAnnualReport);
    moreInformation_->setChecked(record_->moreInformationLater);
    moreInformationSent_->setText(LocaleDateText(record_->moreInformationSent));
    // The date box is usable only while the more-information tick is on, both now and after each
    // toggle.
    moreInformationSent_->setEnabled(record_->moreInformationLater);
    connect(moreInformation_, &QCheckBox::toggled, moreInformationSent_, &QWidget::setEnabled);
    due_->setText(LocaleDateText(record_->dueDateSet));
    for (std::size_t i = 0; i < kDisputeStatuses.size(); ++i) {
        if (kDisputeStatuses[i] == record_->status) {
            status_->setCurrentIndex(static_cast<int>(i));
        }
    }
    answered_->setText(LocaleDateText(record_->dateAnswered));
    delinquency_->setText(LocaleDateText(record_->firstDelinquency));
    notes_->setPlainText(Q(record_->notes));
    correctTo_->setText(Q(record_->correctTo));
    confirmation_->setText(Q(record_->confirmationNumber));
    validationNotice_->setText(LocaleDateText(record_->validationNoticeReceived));

    // The due date left empty is counted; the box shows the counted one as its
    // hint, so that the user sees what typing over it changes.
    for (QLineEdit* box : {sent_, received_, moreInformationSent_, due_}) {
        connect(box, &QLineEdit::textChanged, this, &CDisputeEntryDialog::showCountedDue);
    }
    for (QCheckBox* box : {freeReport_, moreInformation_}) {
        connect(box, &QCheckBox::toggled, this, &CDisputeEntryDialog::showCountedDue);
    }
    for (QComboBox* box : {kind_, chapter_, method_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &CDisputeEntryDialog::showCountedDue);
    }
    connect(recipient_, &QComboBox::currentTextChanged, this, &CDisputeEntryDialog::showCountedDue);
    // Run once so that the hint, note and label match the record before the dialog shows.
    showCountedDue();
    // On a small screen the boxes scroll; OK and Cancel stay in view below them.
    FitLaidOutWindow(*this, form, below, QSize(fontMetrics().averageCharWidth() * 60, 0));
    // Sized with the offer in view, so that Add shows it without scrolling
    // across; only Add makes it.
    form_ = form;
    // form_ is kept so that offerAllBureaus can show the row later.
    form_->setRowVisible(allBureaus_, false);
}

void CDisputeEntryDialog::offerAllBureaus() {
    // Until this runs, allBureaus reads false whatever the tick holds.
    form_->setRowVisible(allBureaus_, true);
}

bool CDisputeEntryDialog::allBureaus() const {
    // isVisibleTo checks visibility relative to the dialog, so this holds even before the dialog
    // is on screen.
    return allBureaus_->isVisibleTo(this) && allBureaus_->isChecked();
}

bool CDisputeEntryDialog::readDate(QLineEdit* box, std::optional<CalendarDate>& date) {
    // An empty box clears the date and succeeds; otherwise the text must read as a full date in
    // the locale's order. On failure the box gets focus with its text selected and a notice, and
    // false stops accept.
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        date.reset();
        return true;
    }
    date = ReadTypedDate(text.toStdU16String(), LocaleDateOrder());
    if (!date) {
        // "3/7/26" reads as the user's date to them: say what is missing, and
        // show the form by today's date, rather than guess the century.
        InputNotice::show(box, QStringLiteral("Type a date as %1 with the year in four digits, "
                                              "such as %2, or leave the box empty.")
                                   .arg(LocaleDateHint(), LocaleDateText(today_)));
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return false;
    }
    return true;
}

void CDisputeEntryDialog::showCountedDue() {
    const auto typedDate = [](const QLineEdit* box) {
        // Empty or unreadable text counts as no date here, and no notice is shown while typing.
        return ReadTypedDate(box->text().trimmed().toStdU16String(), LocaleDateOrder());
    };
    DisputeRecord counted;
    counted.recipient = recipient_->currentText().trimmed().toStdU16String();
    // max(0, ...) keeps an index of -1, from a combo with no current item, from indexing before
    // the array.
    counted.kind = kDisputeKinds[static_cast<std::size_t>(std::max(0, kind_->currentIndex()))];
    counted.bankruptcyChapter = chapter_->currentData().toInt();
    counted.method = kSendMethods[static_cast<std::size_t>(std::max(0, method_->currentIndex()))];
    counted.dateSent = typedDate(sent_);
    counted.dateReceived = typedDate(received_);
    counted.afterFreeAnnualReport = freeReport_->isChecked();
    counted.moreInformationLater = moreInformation_->isChecked();
    // The more-information date counts only while its tick is on, as in accept.
    if (counted.moreInformationLater) {
        counted.moreInformationSent = typedDate(moreInformationSent_);
    }
    // withoutSet is copied before the typed due date is added, so DueDate counts from the other
    // fields alone; counted gets the typed date for the note.
    DisputeRecord withoutSet = counted;
    counted.dueDateSet = typedDate(due_);
    const std::optional<CalendarDate> due = DueDate(withoutSet);
    // The hint reads "<date> (counted)" when a due date can be counted, and the plain pattern when
    // it cannot.
    due_->setPlaceholderText(due ? QStringLiteral("%1 (counted)").arg(LocaleDateText(due))
                                 : LocaleDateHint());
    const QString note = Q(AnswerClockNote(
        counted, [](const CalendarDate& date) { return LocaleDateText(date).toStdU16String(); }));
    clockNote_->setText(note);
    // The note is hidden when there is nothing to say.
    clockNote_->setVisible(!note.isEmpty());
    // The accelerator stays on the same letter whatever the date is called.
    QString label = Q(ReportDateLabel(counted.kind, counted.bankruptcyChapter)) + u':';
    // The ampersand goes before the first lower-case "d" after the first character. Example: for a
    // label "Item date:" it marks the "d" of "date".
    label.insert(label.indexOf(u"d", 1), u'&');
    itemDateLabel_->setText(label);
}

void CDisputeEntryDialog::accept() {
    // Works on a copy, so a refused OK leaves the record untouched.
    DisputeRecord typed = *record_;
    // Dates are read in this order and the first bad one stops the rest, so only its notice shows.
    // The more-information date is read only while its tick is on.
    if (!readDate(sent_, typed.dateSent) || !readDate(received_, typed.dateReceived) ||
        !readDate(due_, typed.dueDateSet) || !readDate(answered_, typed.dateAnswered) ||
        !readDate(delinquency_, typed.firstDelinquency) ||
        !readDate(validationNotice_, typed.validationNoticeReceived) ||
        (moreInformation_->isChecked() &&
         !readDate(moreInformationSent_, typed.moreInformationSent))) {
        return;
    }
    // With all bureaus ticked, the record names the first bureau and the typed recipient is
    // ignored.
    typed.recipient = allBureaus() ? std::u16string(CreditBureaus::kAll.front().name)
                                   : recipient_->currentText().trimmed().toStdU16String();
    typed.creditor = creditor_->currentText().trimmed().toStdU16String();
    typed.accountNumber = account_->text().trimmed().toStdU16String();
    typed.kind = kDisputeKinds[static_cast<std::size_t>(std::max(0, kind_->currentIndex()))];
    typed.bankruptcyChapter = chapter_->currentData().toInt();
    // The multi-line texts keep their spaces and line breaks; the one-line boxes are trimmed.
    typed.reason = reason_->toPlainText().toStdU16String();
    typed.method = kSendMethods[static_cast<std::size_t>(std::max(0, method_->currentIndex()))];
    typed.trackingNumber = tracking_->text().trimmed().toStdU16String();
    typed.afterFreeAnnualReport = freeReport_->isChecked();
    typed.moreInformationLater = moreInformation_->isChecked();
    // The date belongs to the tick: without it no information was sent.
    if (!typed.moreInformationLater) {
        typed.moreInformationSent.reset();
    }
    typed.status = kDisputeStatuses[static_cast<std::size_t>(std::max(0, status_->currentIndex()))];
    typed.notes = notes_->toPlainText().toStdU16String();
    typed.correctTo = correctTo_->text().trimmed().toStdU16String();
    typed.confirmationNumber = confirmation_->text().trimmed().toStdU16String();

    // A problem names one field; that box gets focus and the message, and the dialog stays open.
    if (const std::optional<DisputeInputProblem> problem = CheckDispute(typed, today_)) {
        if (problem->field == DisputeField::BankruptcyChapter) {
            chapter_->setFocus(Qt::OtherFocusReason);
            InputNotice::show(chapter_, Q(problem->message));
            return;
        }
        // Any field not named in this chain falls to the item-date box.
        QLineEdit* box = problem->field == DisputeField::DateSent           ? sent_
                         : problem->field == DisputeField::DateReceived     ? received_
                         : problem->field == DisputeField::DueDate          ? due_
                         : problem->field == DisputeField::ValidationNotice ? validationNotice_
                         : problem->field == DisputeField::MoreInformationSent
                             ? moreInformationSent_
                             : delinquency_;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        InputNotice::show(box, Q(problem->message));
        return;
    }
    *record_ = std::move(typed);
    QDialog::accept();
}

} // namespace tallivant::disputes
