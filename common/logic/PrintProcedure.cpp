/*
 * Turns a PrintLayout into a printed document under a PrintJobHost. RunPrintProcedure calls
 * PrepareToPrint, which exchanges data, checks and asks for a printer, and then passes the device
 * to PrintOnDevice. PrintOnDevice starts the document and, for each page, draws its rules and then
 * its texts before ending the page and the document. A SelectedFont carried across the drawPage
 * calls remembers which layout font the device holds, so SelectFont runs only when a text needs a
 * different one.
 */
#include "common/logic/PrintProcedure.h"

#include "common/logic/FitTextToWidth.h"
#include "common/logic/PrintJobHost.h"
#include "core/PrintDevice.h"

#include <memory>

namespace tallivant::common {

namespace {
// Which of the layout's fonts the device has; none while it has its own.
struct SelectedFont {
    bool layoutFont = false;
    PrintFont font = PrintFont::Body;
};

// Each rule is a move and a line. A text reselects the font only when the device holds no layout
// font or a different one: Body, Body, Title, Title needs two selections after a page whose texts
// start in Body.
void drawPage(const PrintPage& page, const PrintLayout& layout, PrintDevice& device,
              SelectedFont& current) {
    for (const PrintRule& rule : page.rules) {
        device.MoveTo(rule.x1, rule.y1);
        device.LineTo(rule.x2, rule.y2);
    }
    for (const PrintText& line : page.texts) {
        if (!current.layoutFont || current.font != line.font) {
            // A print-out without a title font of its own stays in the body font.
            const bool title = line.font == PrintFont::Title && layout.titleFont.has_value();
            device.SelectFont(title ? *layout.titleFont : layout.bodyFont);
            current = {true, line.font};
        }
        if (line.fitWidth.has_value()) {
            // The text is copied because FitTextToWidth takes it to change and the layout is
            // const.
            std::u16string text = line.text;
            FitTextToWidth(text, device, *line.fitWidth);
            device.TextOut(line.x, line.y, text);
        } else {
            device.TextOut(line.x, line.y, line.text);
        }
    }
}
} // namespace

void RunPrintProcedure(const PrintLayout& layout, PrintJobHost& host) {
    // The shared_ptr keeps the device alive through PrintOnDevice; with no device nothing is drawn
    // or shown.
    if (const std::shared_ptr<PrintDevice> device = PrepareToPrint(host)) {
        PrintOnDevice(layout, *device, host);
    }
}

std::shared_ptr<PrintDevice> PrepareToPrint(PrintJobHost& host) {
    // The exchange runs even when the check then refuses.
    host.ExchangeData();
    if (!host.CheckBeforePrinting()) {
        return nullptr;
    }
    return host.ChoosePrinter();
}

void PrintOnDevice(const PrintLayout& layout, PrintDevice& device, PrintJobHost& host) {
    // previous is the device's font before the job, restored after each page; current matches the
    // body font just selected, so a first Body text needs no second selection.
    const FontDescription previous = device.SelectFont(layout.bodyFont);
    SelectedFont current{true, PrintFont::Body};

    // A failed StartDoc is only reported, and the pages are still drawn.
    if (!device.StartDoc(layout.documentName)) {
        host.ShowMessage(u"Error StartDoc");
    }
    for (const PrintPage& page : layout.pages) {
        device.StartPage();
        drawPage(page, layout, device, current);
        // Each page ends with the device's own font back, as it was found.
        device.SelectFont(previous);
        // After the restore the device holds no layout font, so the next page's first text always
        // selects one.
        current = {};
        if (!device.EndPage()) {
            host.ShowMessage(u"Error EndPage");
        }
    }
    if (!device.EndDoc()) {
        host.ShowMessage(u"Error EndDoc");
    }
}

} // namespace tallivant::common
