#pragma once

#include "core/Namespaces.h"

#include <QString>

#include <functional>
#include <memory>

namespace tallivant::core {
class PrintDevice;
} // namespace tallivant::core
class QWidget;

namespace tallivant::platform {

// What a test answers in place of the user at the print dialog.
struct PrintDialogChoice {
    enum class Kind { Cancel, PdfFile, Device };

    static PrintDialogChoice cancel() { return {}; }
    // Qt's PDF printer writing into this file: the real printing backend.
    static PrintDialogChoice pdfFile(const QString& path);
    // Any device, a recording one for instance.
    static PrintDialogChoice device(std::shared_ptr<PrintDevice> device);

    Kind kind = Kind::Cancel;
    QString path;
    std::shared_ptr<PrintDevice> chosen;
};

// The print dialog: every installed printer and the PDF printer, the number of
// copies (left to the printer), no page range and no selection. It opens on the
// system's default printer every time. The answer is a device ready for a
// document, or null when the user cancelled.
class PrintDialog {
public:
    using Script = std::function<PrintDialogChoice()>;

    // The document name is the job's name in the printer's queue and, on a
    // machine without printers, the default PDF file's name. The paper is
    // offered upright unless the print-out fits better across it; the user can
    // still turn it.
    static std::shared_ptr<PrintDevice> run(QWidget* parent, const QString& documentName,
                                            bool landscape = false);

    // While a script is installed no dialog is shown; the script answers.
    static void setScript(Script script);
    static void clearScript();
};

} // namespace tallivant::platform
