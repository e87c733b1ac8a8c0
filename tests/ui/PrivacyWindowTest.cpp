/*
 * Drives the privacy window through CreditMonitorFixture: a backup saved to a chosen file, a
 * restore picked from the backup list, and an import when no backup can be made. whenOpen queues a
 * zero-delay timer, so its check runs on whichever modal window is active once the next opening
 * call starts its event loop. A check can nest another whenOpen for a window that the check itself
 * opens. Message boxes go to the fixture's answer function and are recorded in messages. TearDown
 * stops the backup watch before the fixture's own teardown.
 */
#include "CreditMonitorFixture.h"

#include "app/logic/FolderFiles.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "platform/Dialog.h"
#include "platform/FileChooser.h"
#include "privacy/CPrivacyDialog.h"
#include "privacy/CRestoreDialog.h"
#include "privacy/logic/BackupWatch.h"
#include "privacy/logic/FolderBackups.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {

// Matches the exact text, ampersand included. When no button matches, it records a failure and
// returns null.
QPushButton* PrivacyButton(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The name a screen reader would speak, or an empty string when the widget has no accessible
// interface.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

class PrivacyWindowTest : public CreditMonitorFixture {
protected:
    void TearDown() override {
        // Stops the watch that the test starts before the fixture tears down the rest.
        BackupWatch::Stop({});
        CreditMonitorFixture::TearDown();
    }

    // Runs check on the window that opens next, once it is shown.
    template <typename Window> void whenOpen(std::function<void(Window&)> check) {
        // A zero-delay timer fires on the next pass of the event loop, by which time the newly
        // opened modal window is the active one. ASSERT_NE here ends only this lambda.
        QTimer::singleShot(0, [check] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            check(*window);
        });
    }

    std::u16string lastMessage() const { return messages.empty() ? u"" : messages.back().text; }
};

// The three-score file is backed up for an import before the program starts. That is the single "3
// scores" row the restore list shows later.
TEST_F(PrivacyWindowTest, BacksUpRestoresFromTheListAndAsksBeforeAnImportWithoutABackup) {
    const ScoreCollection three{Score(0, At(2024, 1, 1), u"First", 600),
                                Score(1, At(2024, 2, 1), u"Second", 620),
                                Score(2, At(2024, 3, 1), u"Third", 640)};
    const std::vector<std::uint8_t> threeBytes = ScoreFile::Bytes(three);
    std::ofstream(path("monitor.sav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(threeBytes.data()),
               static_cast<std::streamsize>(threeBytes.size()));
    ASSERT_EQ(FolderBackups({}, FolderFileNames()).Make(BackupReason::Import), std::nullopt);
    // The program starts with one score, so after the restore the three rows prove the file came
    // back.
    start(ScoreCollection{three[0]});
    // Yes to every yes-or-no question, OK to the rest.
    answer = [](const MessageRequest& request) {
        return request.buttons == MessageButtons::YesNo ? MessageBoxes::IDYES : IDOK;
    };
    const std::string copy = path("moved.tvbackup");
    // The backup file goes to a path chosen outside the folder's own backups, and the request must
    // be one for saving.
    FileChooser::setScript([copy](const FileChooser::Request& request) {
        EXPECT_TRUE(request.forSaving);
        return std::optional<std::u16string>(std::u16string(copy.begin(), copy.end()));
    });

    whenOpen<CPrivacyDialog>([&](CPrivacyDialog& privacy) {
        // Making the window active lets the Tab presses reach it.
        QApplication::setActiveWindow(&privacy);
        // Every button is reached with Tab alone, and every text is spoken as it reads.
        std::set<QString> reached;
        // Ten presses cycle focus through the window; the set ignores buttons reached more than
        // once.
        for (int press = 0; press < 10; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
                reached.insert(button->text());
            }
        }
        EXPECT_EQ(reached, (std::set<QString>{"Protect with a passphrase...", "&Back up now...",
                                              "&Restore...", "Close"}));
        for (QLabel* label : privacy.findChildren<QLabel*>()) {
            EXPECT_EQ(SpokenName(label), label->text());
        }
        for (QPushButton* button : privacy.findChildren<QPushButton*>()) {
            EXPECT_FALSE(SpokenName(button).isEmpty()) << button->text().toStdString();
        }

        PrivacyButton(privacy, "&Back up now...")->click();
        EXPECT_EQ(lastMessage(),
                  u"The logs were backed up to " + std::u16string(copy.begin(), copy.end()) + u".");
        std::u16string problem;
        // The written backup is read back; on failure, problem explains why and is printed.
        const auto written = FolderBackups({}, FolderFileNames()).Read(copy, problem);
        ASSERT_TRUE(written) << QString::fromStdU16String(problem).toStdString();
        ASSERT_NE(written->find("monitor.sav"), nullptr);
        // The backup holds the one-score file as it stands now.
        EXPECT_EQ(written->find("monitor.sav")->bytes, fileBytes());

        // Registered before Restore... is clicked, so it runs inside the restore window's own
        // loop.
        whenOpen<CRestoreDialog>([](CRestoreDialog& choose) {
            auto* list = choose.findChild<QTreeWidget*>();
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->topLevelItemCount(), 1);
            QTreeWidgetItem* row = list->topLevelItem(0);
            EXPECT_EQ(row->text(2), "3 scores, 0 creditors, 0 disputes");
            list->setCurrentItem(row);
            PrivacyButton(choose, "&Restore")->click();
        });
        PrivacyButton(privacy, "&Restore...")->click();
    });
    // Opens the privacy window, in whose loop the queued check above runs.
    host().OpenPrivacy();
    ASSERT_TRUE(host().restartsPages());
    EXPECT_EQ(lastMessage(), u"The backup was restored. Tallivant opens its pages again to show "
                             u"what it holds.");

    // The pages made anew show the log restored.
    startProgram(kMonitorPage);
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(fileBytes(), threeBytes);

    // No backup can be made where a file stands in the folder's place: the
    // import asks first, and adds nothing when told not to.
    std::filesystem::remove_all(path(FolderBackups::kFolderName));
    std::ofstream(path(FolderBackups::kFolderName)) << "in the way";
    BackupWatch::Start({}, FolderFileNames());
    // One score row under semicolon-separated headings in mixed case.
    std::ofstream(path("in.csv")) << "Score;bureau;DATE;Name\n650;equifax;2009-02-01;Up\n";
    FileChooser::setScript([file = path("in.csv")](const FileChooser::Request&) {
        return std::optional<std::u16string>(std::u16string(file.begin(), file.end()));
    });
    // The import preview is accepted at once.
    Dialog::setModalScript(
        [](Dialog& preview) { preview.sendCommand(IDOK, Notification::Clicked); });
    // No comes first: rows must stay at 3 and then become 4 on Yes. The other order would leave 4
    // rows after the No.
    for (const int reply : {MessageBoxes::IDNO, MessageBoxes::IDYES}) {
        messages.clear();
        answer = [reply](const MessageRequest&) { return reply; };
        click(CredMonId::Import);
        // The save that follows an import tells the day's backup failed too.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
        EXPECT_TRUE(messages[0].text.starts_with(u"No backup could be made: "));
        EXPECT_TRUE(messages[0].text.ends_with(u" Import all the same?"));
        EXPECT_EQ(rows().size(), reply == MessageBoxes::IDYES ? 4u : 3u);
    }
}

} // namespace

} // namespace tallivant::ui
