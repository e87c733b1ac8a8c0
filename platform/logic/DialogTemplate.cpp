/*
 * Finds a template's control by id with a linear scan, returning the first match or null. Every
 * unnamed control shares kNoId, so looking that id up gives only the first of them.
 */
#include "platform/logic/DialogTemplate.h"

namespace tallivant::platform {

const ControlTemplate* DialogTemplate::find(int controlId) const {
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace tallivant::platform
