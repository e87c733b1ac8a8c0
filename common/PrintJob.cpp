/*
 * Adapts a page to the PrintJobHost interface so the shared print procedure can run the page's
 * data exchange, its check, the print dialog and messages through it. The fixed-layout RunPrintJob
 * hands the whole job to RunPrintProcedure. The device-dependent one runs PrepareToPrint first and
 * builds the layout only once a device comes back.
 */
#include "common/PrintJob.h"

#include "common/logic/PrintJobHost.h"
#include "common/logic/PrintProcedure.h"
#include "core/PrintDevice.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintDialog.h"

namespace tallivant::common {

namespace {
class PageJobHost : public PrintJobHost {
public:
    PageJobHost(QWidget* page, const PrintLayout& layout, const PrintSteps& steps)
        : page_(page), documentName_(QString::fromStdU16String(layout.documentName)),
          steps_(steps) {}

    void ExchangeData() override {
        if (steps_.exchangeData) {
            steps_.exchangeData();
        }
    }
    // A page without a check counts as passing.
    bool CheckBeforePrinting() override { return !steps_.check || steps_.check(); }
    std::shared_ptr<PrintDevice> ChoosePrinter() override {
        return PrintDialog::run(page_, documentName_, steps_.landscape);
    }
    void ShowMessage(const std::u16string& text) override { MessageBoxes::framework(page_, text); }

private:
    QWidget* page_;
    QString documentName_;
    // Held by reference: each host lives only within the RunPrintJob call whose steps argument it
    // refers to.
    const PrintSteps& steps_;
};
} // namespace

void RunPrintJob(QWidget* page, const std::u16string& documentName,
                 const LayoutForDevice& layoutFor, const PrintSteps& steps) {
    // Only the name is filled, because the dialog needs it before the real layout can exist.
    PrintLayout named;
    named.documentName = documentName;
    PageJobHost host(page, named, steps);
    // A null device prints nothing, and layoutFor never runs.
    if (const std::shared_ptr<PrintDevice> device = PrepareToPrint(host)) {
        PrintOnDevice(layoutFor(*device), *device, host);
    }
}

void RunPrintJob(QWidget* page, const PrintLayout& layout, const PrintSteps& steps) {
    PageJobHost host(page, layout, steps);
    RunPrintProcedure(layout, host);
}

} // namespace tallivant::common
