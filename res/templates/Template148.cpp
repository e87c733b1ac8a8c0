#include "res/templates/Templates.h"

using namespace ControlFlag;

const DialogTemplate& Template148() {
    static const DialogTemplate dialog{
        148,
        330,
        250,
        u"",
        DialogStyle::ChildPage,
        8,
        u"MS Shell Dlg",
        {
            {ControlKind::PushButton, 1004, u"Print...", 255, 190, 60, 18, TabStop, u""},
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
        },
    };
    return dialog;
}
