#include "app/CTallivantDlg.h"

#include "app/PageRegistry.h"
#include "app/logic/FolderFiles.h"
#include "app/logic/FolderRecordCounts.h"
#include "common/ShowSaveResult.h"
#include "creditors/CCreditorLogDialog.h"
#include "disputes/DisputeDateText.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/SavedOverdue.h"
#include "info/CCreditDisputesDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/logic/DialogUnits.h"
#include "privacy/CPrivacyDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace tallivant::app {

namespace {
QIcon applicationIcon() {
    QIcon icon(QStringLiteral(":/pictures/app_icon.svg"));
    for (int size : {16, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/pictures/app_icon_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
} // namespace

CTallivantDlg::CTallivantDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      icon_(applicationIcon()) {
    for (const PageDescriptor& described : Pages()) {
        pages_.at(static_cast<std::size_t>(described.id)) = described.make();
    }
    setWindowTitle(QString::fromStdU16String(MessageBoxes::applicationName()));
    setFixedSize(DialogUnits::toPixelsX(330), DialogUnits::toPixelsY(250));
}

int CTallivantDlg::DoModal() {
    OnInitDialog();
    return exec();
}

void CTallivantDlg::OnInitDialog() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    // Pages initialise in page order: the score log is read before the
    // creditor log, and both before anything is shown. The calculators and
    // the information pages hold nothing from outside and show nothing until
    // asked for, so they are made when first needed: the menu appears sooner.
    for (const PageDescriptor& described : Pages()) {
        ChildPage& page = hosted(described.id);
        page.setAccessibleName(QString::fromUtf16(described.name));
        page.observer = this;
        page.setParent(this);
        page.move(0, 0);
        page.hide();
        if (described.madeAtStart) {
            page.Create();
        }
    }
    hosted(Page::Menu).show();
    setWindowIcon(icon_);
}

void CTallivantDlg::SwitchPage(Page page) {
    for (const std::unique_ptr<ChildPage>& each : pages_) {
        each->hide();
    }
    const int number = static_cast<int>(page);
    if (number < 0 || number >= kPageCount) {
        return;
    }
    ChildPage& shown = this->page(page);
    if (const auto beforeShown = DescriptorOf(page).beforeShown) {
        beforeShown(shown);
    }
    shown.show();
    shown.focusFirstOrLast();
}

void CTallivantDlg::OpenPrivacy() {
    CPrivacyDialog privacy(
        {}, FolderFileNames(), CountFolderRecords, [this] { return mayClose(); }, this);
    privacy.exec();
    if (privacy.restored()) {
        // The pages hold the files as they were: the program makes them anew
        // (the changes they held were asked about before the restore).
        restartsPages_ = true;
        QDialog::done(QDialog::Rejected);
    }
}

void CTallivantDlg::OpenDisputeTracker() {
    if (disputeTracker_ == nullptr) {
        disputeTracker_ = new CDisputeTrackerWindow(*this, this);
        disputeTracker_->setAttribute(Qt::WA_DeleteOnClose);
        disputeTracker_->setWindowIcon(icon_);
        connect(disputeTracker_, &CDisputeTrackerWindow::changed, this, [this] {
            static_cast<CCreditDisputesDialog&>(hosted(Page::Disputes)).ShowOverdue();
        });
    }
    disputeTracker_->show();
    disputeTracker_->raise();
    disputeTracker_->activateWindow();
}

std::u16string CTallivantDlg::OverdueDisputes() {
    const CalendarDate today = Today();
    if (disputeTracker_ != nullptr) {
        return OverdueSentence(disputeTracker_->log().disputes, today);
    }
    return SavedOverdueSentence(std::string(), today);
}

std::vector<CreditorContact> CTallivantDlg::Creditors() {
    std::vector<CreditorContact> contacts;
    // The registry makes each page of its own class: this one is the creditor log.
    for (const CreditorRecord& creditor :
         static_cast<CCreditorLogDialog&>(hosted(Page::CreditorLog)).creditors()) {
        contacts.push_back(
            {creditor.creditorName, creditor.accountNumber, creditor.mailingAddresses});
    }
    return contacts;
}

SettingsFile& CTallivantDlg::Settings() {
    if (!settingsRead_) {
        settingsRead_ = true;
        const FileLoadResult loaded = settings_.Load();
        if (!loaded.error.empty()) {
            // Told over the window that asked for the settings.
            QWidget* over = QApplication::activeWindow();
            MessageBoxes::show(over != nullptr ? over : this,
                               MessageRequest{loaded.error, MessageBoxes::applicationName(),
                                              MessageIcon::Warning, MessageButtons::Ok});
        }
    }
    return settings_;
}

ChildPage& CTallivantDlg::page(Page page) const {
    ChildPage& made = hosted(page);
    if (initialised_) {
        made.Create();
    }
    return made;
}

ChildPage& CTallivantDlg::hosted(Page page) const {
    return *pages_.at(static_cast<std::size_t>(page));
}

std::optional<Page> CTallivantDlg::visiblePage() const {
    for (int number = 0; number < kPageCount; ++number) {
        if (pages_[static_cast<std::size_t>(number)]->isVisibleTo(this)) {
            return static_cast<Page>(number);
        }
    }
    return std::nullopt;
}

void CTallivantDlg::done(int result) {
    if (mayClose()) {
        QDialog::done(result);
    }
}

bool CTallivantDlg::mayClose() {
    for (const std::unique_ptr<ChildPage>& page : pages_) {
        ChildPage* each = page.get();
        if (!MayCloseUnsaved(
                this, [each] { return each->unsavedFile(); },
                [each] { return each->SaveAgain(); })) {
            return false;
        }
    }
    // The tracker closes with the program: a change it could not save is
    // asked about as a log page's is.
    CDisputeTrackerWindow* tracker = disputeTracker_;
    return tracker == nullptr || MayCloseUnsaved(
                                     this, [tracker] { return tracker->unsavedFile(); },
                                     [tracker] { return tracker->SaveAgain(); });
}

void CTallivantDlg::keyPressEvent(QKeyEvent* event) {
    // Only keys that no page took arrive here: with the focus on the host
    // itself, Enter and Escape end the program like closing the window.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tallivant::app
