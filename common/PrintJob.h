#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

#include <functional>

namespace tallivant::core {
class PrintDevice;
} // namespace tallivant::core
class QWidget;

namespace tallivant::common {

// The page-specific steps around a print-out, where a page has them.
struct PrintSteps {
    // The page's data exchange into its values; what it finds does not stop printing.
    std::function<void()> exchangeData;
    // The page's own check (showing its own message); false prints nothing.
    std::function<bool()> check;
    // Offer the paper turned across (a wide chart) rather than upright.
    bool landscape = false;
};

// Runs the print job of a Print... button: data exchange, check, the print
// dialog, then the layout's pages on the chosen printer, with the standard
// message box for a failing print step.
void RunPrintJob(QWidget* page, const PrintLayout& layout, const PrintSteps& steps = {});

// The same job for a print-out that depends on the paper chosen: the layout is
// made for the device once the user has chosen it.
// It may measure texts on the device.
using LayoutForDevice = std::function<PrintLayout(PrintDevice& device)>;
void RunPrintJob(QWidget* page, const std::u16string& documentName,
                 const LayoutForDevice& layoutFor, const PrintSteps& steps = {});

} // namespace tallivant::common
