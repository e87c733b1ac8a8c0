#include "platform/PrintDialog.h"

#include "platform/QtPrintDevice.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tallivant::platform {

namespace {
PrintDialog::Script& installedScript() {
    static PrintDialog::Script installed;
    return installed;
}
// The toolkit's dialog, with every way of choosing only some pages taken out:
// with CUPS it offers a server-side page range even when the program asks for
// none. The pages are always printed whole.
class WholePagesPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        for (const char* name : {"gbPrintRange", "pageSetLabel", "pageSetCombo"}) {
            if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name))) {
                widget->hide();
            }
        }
    }
};
} // namespace

PrintDialogChoice PrintDialogChoice::pdfFile(const QString& path) {
    PrintDialogChoice choice;
    choice.kind = Kind::PdfFile;
    choice.path = path;
    return choice;
}

PrintDialogChoice PrintDialogChoice::device(std::shared_ptr<PrintDevice> device) {
    PrintDialogChoice choice;
    choice.kind = Kind::Device;
    choice.chosen = std::move(device);
    return choice;
}

std::shared_ptr<PrintDevice> PrintDialog::run(QWidget* parent, const QString& documentName,
                                              bool landscape) {
    const QPageLayout::Orientation orientation =
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (installedScript()) {
        const PrintDialogChoice choice = installedScript()();
        switch (choice.kind) {
        case PrintDialogChoice::Kind::Cancel:
            return nullptr;
        case PrintDialogChoice::Kind::Device:
            return choice.chosen;
        case PrintDialogChoice::Kind::PdfFile: {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(choice.path);
            printer->setDocName(documentName);
            printer->setPageOrientation(orientation);
            return std::make_shared<QtPrintDevice>(std::move(printer));
        }
        }
        return nullptr;
    }

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setPageOrientation(orientation);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // With no printer installed the PDF printer is the only choice: offer a
        // file named after the document rather than an empty name, in a folder
        // that exists, or the dialog refuses it until the user finds another.
        printer->setOutputFileName(
            QDir(UserFolders::documents()).filePath(documentName + QStringLiteral(".pdf")));
    }
    WholePagesPrintDialog dialog(printer.get(), parent != nullptr ? parent->window() : nullptr);
    // "Print to File (PDF)" joins the installed printers, so a machine without
    // a printer can still print; the pages are always printed whole.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return std::make_shared<QtPrintDevice>(std::move(printer));
}

void PrintDialog::setScript(Script installed) {
    installedScript() = std::move(installed);
}

void PrintDialog::clearScript() {
    installedScript() = nullptr;
}

} // namespace tallivant::platform
