#pragma once

#include "core/Namespaces.h"

#include <memory>
#include <string>

namespace tallivant::core {
class PrintDevice;
} // namespace tallivant::core

namespace tallivant::common {

// What the print procedure needs from the page and the desktop around it.
class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;

    // Moves the page's boxes into its values. A box that cannot be read has
    // already told the user so; printing goes on all the same.
    virtual void ExchangeData() = 0;
    // A page's own reason not to print (an empty list, for instance), shown by
    // the page; false stops the job before the printer is chosen.
    virtual bool CheckBeforePrinting() = 0;
    // Lets the user choose a printer; null when the choice was cancelled.
    virtual std::shared_ptr<PrintDevice> ChoosePrinter() = 0;
    // The standard message box: the application's name as caption, the warning icon.
    virtual void ShowMessage(const std::u16string& text) = 0;
};

} // namespace tallivant::common
