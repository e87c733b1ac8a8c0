/*
 * SetUp moves the working folder into the temporary folder and sends every message box to messages
 * and answerMessage. TearDown destroys the host first, then clears the dialog, print, file and
 * message scripts and restores the earlier folder. startProgram builds a fresh host, initialises
 * and shows it, makes it the active window, optionally switches page and runs pending events.
 */
#include "tests/support/ProgramFixture.h"

#include "platform/Dialog.h"
#include "platform/FileChooser.h"
#include "platform/PrintDialog.h"

#include <QApplication>
#include <QDir>

namespace tallivant::test_support {

void ProgramFixture::SetUp() {
    previousFolder_ = QDir::currentPath();
    // ASSERT_TRUE returns from SetUp on failure, so neither the folder nor the message script is
    // changed then.
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    MessageBoxes::setScript([this](const MessageRequest& request) {
        messages.push_back(request);
        return answerMessage(request);
    });
}

void ProgramFixture::TearDown() {
    // The host goes first, while the scripts and the working folder are still in place.
    host_.reset();
    Dialog::clearModalScript();
    PrintDialog::clearScript();
    FileChooser::clearScript();
    MessageBoxes::clearScript();
    QDir::setCurrent(previousFolder_);
}

void ProgramFixture::startProgram(std::optional<Page> page) {
    // One program at a time holds the folder.
    host_.reset();
    host_ = std::make_unique<CTallivantDlg>();
    host_->OnInitDialog();
    host_->show();
    QApplication::setActiveWindow(host_.get());
    if (page) {
        host_->SwitchPage(*page);
    }
    // Lets queued events from showing and switching run before the test goes on.
    QApplication::processEvents();
}

int ProgramFixture::answerMessage(const MessageRequest&) {
    return IDOK;
}

} // namespace tallivant::test_support
