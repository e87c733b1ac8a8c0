#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

#include <string>
#include <vector>

namespace tallivant::common {

// A page of the host: the size of the host's client area, no caption, the
// 8-point dialog font of the given face; controls in tab order.
DialogTemplate ChildPageTemplate(int id, std::vector<ControlTemplate> controls,
                                 std::u16string fontFace = u"MS Shell Dlg");

} // namespace tallivant::common
