#include "platform/PrintDialog.h"
#include "core/PrintDevice.h"
#include "platform/QtPrintDevice.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// What the real dialog offered, seen from inside while it is open.
struct Offered {
    QStringList printers;
    bool copies = false;
    bool pageRange = false;
    bool selection = false;
};

// Looks at the print dialog once it is open, then answers it.
void answerWhenOpen(Offered& offered, bool accept) {
    QTimer::singleShot(0, [&offered, accept] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
            for (int i = 0; i < printers->count(); ++i) {
                if (!printers->itemText(i).isEmpty()) {
                    offered.printers << printers->itemText(i);
                }
            }
            if (accept) {
                printers->setCurrentIndex(printers->count() - 1);
            }
        }
        // The options pane opens folded, so ask what is hidden on purpose.
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        offered.copies = copies != nullptr && !copies->isHidden() && copies->isEnabled();
        auto* rangeBox = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
        auto* range = dialog->findChild<QWidget*>(QStringLiteral("printRange"));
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
    Offered offered;
    answerWhenOpen(offered, false);
    EXPECT_EQ(PrintDialog::run(nullptr, QStringLiteral("CredCalc")), nullptr);
    EXPECT_TRUE(offered.printers.contains(QStringLiteral("Print to File (PDF)")))
        << offered.printers.join(u',').toStdString();
    EXPECT_TRUE(offered.copies);
    EXPECT_FALSE(offered.pageRange);
    EXPECT_FALSE(offered.selection);
}

TEST(PrintDialogTest, ChoosingThePdfPrinterGivesADeviceOnIt) {
    Offered offered;
    answerWhenOpen(offered, true);
    const std::shared_ptr<PrintDevice> device =
        PrintDialog::run(nullptr, QStringLiteral("CredCalc"));
    ASSERT_NE(device, nullptr);
    auto* qt = dynamic_cast<QtPrintDevice*>(device.get());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(qt->printer().docName(), QStringLiteral("CredCalc"));
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // Without printers the file offered is named after the document.
        EXPECT_TRUE(qt->printer().outputFileName().endsWith(QStringLiteral("/CredCalc.pdf")))
            << qt->printer().outputFileName().toStdString();
    }
}

TEST(PrintDialogTest, AScriptAnswersWithoutADialog) {
    PrintDialog::setScript([] { return PrintDialogChoice::cancel(); });
    EXPECT_EQ(PrintDialog::run(nullptr, QStringLiteral("CredCalc")), nullptr);
    PrintDialog::clearScript();
}
