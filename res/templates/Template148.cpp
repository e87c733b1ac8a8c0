/*
 * Lays out a page with only two buttons: Print... at 255,190, above Back in the bottom-right
 * corner that other pages also use.
 */
#include "res/templates/Templates.h"

using namespace ControlFlag;

const DialogTemplate& Template148() {
    static const DialogTemplate dialog = ChildPageTemplate(
        148,
        {
            {ControlKind::PushButton, 1004, u"Print...", 255, 190, 60, 18, TabStop, u""},
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
