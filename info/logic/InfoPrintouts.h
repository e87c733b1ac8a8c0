#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

namespace tallivant::info {

// The one-page print-outs of the four information pages: fixed lines in the body
// font, not read from the pages' controls.
PrintLayout BureausPrintout();
PrintLayout InfoPrintout();
PrintLayout DisputesPrintout();
// Bold throughout, unlike the other three.
PrintLayout HelpPrintout();

} // namespace tallivant::info
