/*
 * Builds a host page's template: 330 by 250 units, no caption, child-page style, 8-point font of
 * the given face.
 */
#include "common/ChildPageTemplate.h"

#include <utility>

namespace tallivant::common {

DialogTemplate ChildPageTemplate(int id, std::vector<ControlTemplate> controls,
                                 std::u16string fontFace) {
    return DialogTemplate{
        id, 330, 250, u"", DialogStyle::ChildPage, 8, std::move(fontFace), std::move(controls),
    };
}

} // namespace tallivant::common
