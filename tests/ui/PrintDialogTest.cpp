/*
 * Runs the real Qt print dialog through PrintDialog::run. answerWhenOpen inspects the dialog from
 * a zero-delay timer while it is modal, then accepts or rejects it. The tests check which options
 * the dialog shows, what device an accepted choice yields, and that a script skips the dialog.
 * They also check where the PDF goes for a fresh account, and how UserFolders::documents picks or
 * makes the documents folder under a temporary home.
 */
#include "platform/PrintDialog.h"
#include "TemporaryHome.h"

#include "core/PrintDevice.h"
#include "platform/QtPrintDevice.h"
#include "platform/UserFolders.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace tallivant::ui {

namespace {
// What the real dialog offered, seen from inside while it is open.
struct Offered {
    // printers holds the non-empty entries of the dialog's printer list. The flags say whether
    // copies, a page range and a selection are offered.
    QStringList printers;
    bool copies = false;
    bool pageRange = false;
    bool selection = false;
};

// Looks at the print dialog once it is open, then answers it.
void answerWhenOpen(Offered& offered, bool accept) {
    // The timer fires once the dialog's own event loop runs, so the lambda sees the open dialog.
    // offered, captured by reference, is filled before PrintDialog::run returns.
    QTimer::singleShot(0, [&offered, accept] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
            for (int i = 0; i < printers->count(); ++i) {
                // Empty entries are skipped.
                if (!printers->itemText(i).isEmpty()) {
                    offered.printers << printers->itemText(i);
                }
            }
            if (accept) {
                // Accepting picks the last printer entry.
                printers->setCurrentIndex(printers->count() - 1);
            }
        }
        // The options pane opens folded, so ask what is hidden on purpose.
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        offered.copies = copies != nullptr && !copies->isHidden() && copies->isEnabled();
        auto* rangeBox = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
        auto* range = dialog->findChild<QWidget*>(QStringLiteral("printRange"));
        // A page range counts only if its group is not hidden and the range option is enabled.
        offered.pageRange =
            rangeBox != nullptr && !rangeBox->isHidden() && range != nullptr && range->isEnabled();
        auto* selection = dialog->findChild<QWidget*>(QStringLiteral("printSelection"));
        offered.selection = rangeBox != nullptr && !rangeBox->isHidden() && selection != nullptr &&
                            !selection->isHidden();
        if (accept) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}
} // namespace

TEST(PrintDialogTest, OffersThePdfPrinterAndCopiesWithoutRangeOrSelection) {
    const TemporaryHome home;
    Offered offered;
    answerWhenOpen(offered, false);
    // A rejected dialog gives a null device.
    EXPECT_EQ(PrintDialog::run(nullptr, QStringLiteral("CredCalc")), nullptr);
    EXPECT_TRUE(offered.printers.contains(QStringLiteral("Print to File (PDF)")))
        << offered.printers.join(u',').toStdString();
    EXPECT_TRUE(offered.copies);
    EXPECT_FALSE(offered.pageRange);
    EXPECT_FALSE(offered.selection);
}

TEST(PrintDialogTest, ChoosingThePdfPrinterGivesADeviceOnIt) {
    const TemporaryHome home;
    Offered offered;
    answerWhenOpen(offered, true);
    const std::shared_ptr<PrintDevice> device =
        PrintDialog::run(nullptr, QStringLiteral("CredCalc"));
    ASSERT_NE(device, nullptr);
    auto* qt = dynamic_cast<QtPrintDevice*>(device.get());
    ASSERT_NE(qt, nullptr);
    // The last entry accepted gives a QtPrintDevice on Qt's PDF output, named after the document.
    EXPECT_EQ(qt->printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(qt->printer().docName(), QStringLiteral("CredCalc"));
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // Without printers the file offered is named after the document.
        EXPECT_TRUE(qt->printer().outputFileName().endsWith(QStringLiteral("/CredCalc.pdf")))
            << qt->printer().outputFileName().toStdString();
    }
}

TEST(PrintDialogTest, AScriptAnswersWithoutADialog) {
    // The script answers without any dialog. It is cleared afterwards so later tests get the real
    // dialog.
    PrintDialog::setScript([] { return PrintDialogChoice::cancel(); });
    EXPECT_EQ(PrintDialog::run(nullptr, QStringLiteral("CredCalc")), nullptr);
    PrintDialog::clearScript();
}

TEST(PrintDialogTest, AFreshAccountPrintsToAPdfInItsDocumentsWithoutChoosingAFolder) {
    // A PDF file is offered only when no printer is installed.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed, so no PDF file is offered";
    }
    // A new user: an empty home folder, no documents folder yet.
    const TemporaryHome home;
    Offered offered;
    // A refusal of the file would open a message box over the dialog and leave
    // it open: close both, and the device is null.
    QTimer refused;
    refused.setSingleShot(true);
    QObject::connect(&refused, &QTimer::timeout, [] {
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    // A 3-second fallback, so the test cannot hang behind a modal box.
    refused.start(3000);
    answerWhenOpen(offered, true);
    const std::shared_ptr<PrintDevice> device =
        PrintDialog::run(nullptr, QStringLiteral("CredCalc"));
    ASSERT_NE(device, nullptr);
    // Writing one page checks that the file can really be created.
    ASSERT_TRUE(device->StartDoc(u"CredCalc"));
    ASSERT_TRUE(device->StartPage());
    EXPECT_TRUE(device->TextOut(100, -100, u"Credit Grade"));
    ASSERT_TRUE(device->EndPage());
    ASSERT_TRUE(device->EndDoc());
    // The PDF lands in a Documents folder made under the fresh home.
    const QFileInfo pdf(home.filePath(QStringLiteral("Documents/CredCalc.pdf")));
    EXPECT_TRUE(pdf.isFile());
    EXPECT_GT(pdf.size(), 0);
}

TEST(PrintDialogTest, TheDocumentsFolderIsMadeOrElseTheHomeFolderIsUsed) {
    const struct {
        const char* userFolders; // empty: no settings
        const char* expected;    // under the home folder
    } cases[] = {
        {"", "Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers/Mine\"", "Papers/Mine"},
        // Under a plain file no folder can be made.
        {"XDG_DOCUMENTS_DIR=\"$HOME/file/Documents\"", ""},
    };
    for (const auto& c : cases) {
        const TemporaryHome home;
        // A plain file named file means the third case's path has a file where a folder would have
        // to be.
        QFile(home.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
        if (*c.userFolders != '\0') {
            home.setUserFolders(QString::fromUtf8(c.userFolders));
        }
        // The expected path is joined to the home folder. The third case expects the home folder
        // itself.
        const QString expected = QDir(home.path()).filePath(QString::fromUtf8(c.expected));
        EXPECT_EQ(QDir::cleanPath(UserFolders::documents()), QDir::cleanPath(expected))
            << c.userFolders;
        // The folder must exist after the lookup, so a missing one is made.
        EXPECT_TRUE(QFileInfo(expected).isDir()) << c.userFolders;
    }
}

} // namespace tallivant::ui
