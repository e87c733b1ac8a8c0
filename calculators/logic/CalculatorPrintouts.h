#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

#include <functional>
#include <string>

// The one-page print-outs of the three calculators. Each line is a label and the
// text a control shows at the moment of printing (not the page's last computed
// values), so inputs typed after a Compute print as typed. The body font is used
// until the first result line; from there on the title font.

namespace tallivant::calculators {

// The window text of a control of the page, by control id.
using ControlText = std::function<std::u16string(int controlId)>;

PrintLayout CredCalcPrintout(const ControlText& text);
PrintLayout DebtCalcPrintout(const ControlText& text);
PrintLayout LoanCalcPrintout(const ControlText& text);

} // namespace tallivant::calculators
