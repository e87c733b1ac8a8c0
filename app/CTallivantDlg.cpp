#include "app/CTallivantDlg.h"

#include "core/DialogUnits.h"
#include "platform/MessageBoxes.h"

#include <QKeyEvent>

namespace {
QIcon applicationIcon() {
    QIcon icon(QStringLiteral(":/pictures/app_icon.svg"));
    for (int size : {16, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/pictures/app_icon_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// What a screen reader calls each page, in page order: the menu's captions.
constexpr const char16_t* kPageNames[CTallivantDlg::kPageCount] = {u"Menu",
                                                                   u"Credit Calculator",
                                                                   u"Debt Calculator",
                                                                   u"Loan Calculator",
                                                                   u"Credit Monitor",
                                                                   u"Credit Bureaus",
                                                                   u"Credit Info",
                                                                   u"Creditor Log",
                                                                   u"Credit Disputes",
                                                                   u"Tallivant Help"};
} // namespace

CTallivantDlg::CTallivantDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      icon_(applicationIcon()), pages_{&mainPage_,     &credCalcPage_,    &debtCalcPage_,
                                       &loanCalcPage_, &credMonPage_,     &bureausPage_,
                                       &infoPage_,     &creditorLogPage_, &disputesPage_,
                                       &helpPage_} {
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
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        ChildPage* page = pages_[i];
        page->setAccessibleName(QString::fromUtf16(kPageNames[i]));
        page->observer = this;
        page->setParent(this);
        page->move(0, 0);
        page->hide();
        if (i == 0 || i == 4 || i == 7) {
            page->Create();
        }
    }
    mainPage_.show();
    setWindowIcon(icon_);
}

void CTallivantDlg::SwitchPage(int page) {
    for (ChildPage* each : pages_) {
        each->hide();
    }
    if (page < 0 || page >= kPageCount) {
        return;
    }
    ChildPage& shown = this->page(page);
    switch (page) {
    case 1:
        credCalcPage_.ResetInputs();
        break;
    case 2:
        debtCalcPage_.ResetInputs();
        break;
    case 3:
        loanCalcPage_.ResetInputs();
        break;
    default:
        break;
    }
    shown.show();
    shown.focusFirstOrLast();
}

ChildPage& CTallivantDlg::page(int number) const {
    ChildPage* page = pages_.at(static_cast<std::size_t>(number));
    if (initialised_) {
        page->Create();
    }
    return *page;
}

int CTallivantDlg::visiblePage() const {
    for (int i = 0; i < kPageCount; ++i) {
        if (pages_[static_cast<std::size_t>(i)]->isVisibleTo(this)) {
            return i;
        }
    }
    return -1;
}

void CTallivantDlg::done(int result) {
    if (mayClose()) {
        QDialog::done(result);
    }
}

bool CTallivantDlg::mayClose() {
    for (ChildPage* each : pages_) {
        for (std::u16string file = each->UnsavedFile(); !file.empty(); file = each->UnsavedFile()) {
            const MessageRequest question{
                u"Your latest changes could not be saved in " + file +
                    u".\n\nDo you want to try saving them again? Choose No to close without "
                    u"them, or Cancel to go back to the program.",
                MessageBoxes::applicationName(), MessageIcon::Warning, MessageButtons::YesNoCancel};
            const int answer = MessageBoxes::show(this, question);
            if (answer == MessageBoxes::IDNO) {
                break;
            }
            if (answer != MessageBoxes::IDYES) {
                return false;
            }
            if (each->SaveAgain()) {
                break;
            }
        }
    }
    return true;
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
