/*
 * Lays out a page with only Print..., at 254,194, above the Back button in the bottom-right
 * corner.
 */
#include "res/templates/Templates.h"

using namespace ControlFlag;

const DialogTemplate& Template170() {
    static const DialogTemplate dialog = ChildPageTemplate(
        170,
        {
            {ControlKind::PushButton, 1004, u"Print...", 254, 194, 60, 18, TabStop, u""},
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
