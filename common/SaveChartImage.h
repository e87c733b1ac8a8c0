#pragma once

#include "core/Namespaces.h"

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace tallivant::common {

// Save Image... of a chart window: the file chosen (PNG, SVG or PDF, the kind
// taken from its name), the picture drawn for that kind, the file written as
// every export is. bytesFor draws the picture for the path; nothing drawn
// (no memory for the picture) is told and keeps the file that is there.
void SaveChartImage(QWidget* parent, std::u16string_view suggestedName,
                    const std::function<std::string(const std::u16string& path)>& bytesFor);

} // namespace tallivant::common
