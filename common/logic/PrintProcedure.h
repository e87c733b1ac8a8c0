#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

#include <memory>

namespace tallivant::core {
class PrintDevice;
} // namespace tallivant::core

namespace tallivant::common {

class PrintJobHost;

// The one print job every Print... button runs: the page's data exchange, its
// check, the choice of printer, then the document with its pages on the chosen
// device. A failing print step shows "Error StartDoc", "Error EndPage" or
// "Error EndDoc" and the job goes on; a cancelled choice prints and shows nothing.
void RunPrintProcedure(const PrintLayout& layout, PrintJobHost& host);

// The steps before the drawing: the data exchange, the check and the choice of
// printer. The chosen device, or none when the check failed or the choice was
// cancelled; a layout made for the device then goes to PrintOnDevice.
std::shared_ptr<PrintDevice> PrepareToPrint(PrintJobHost& host);

// The drawing part on a device already chosen: fonts, document, pages.
void PrintOnDevice(const PrintLayout& layout, PrintDevice& device, PrintJobHost& host);

} // namespace tallivant::common
