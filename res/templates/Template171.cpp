#include "res/templates/Templates.h"

using namespace ControlFlag;

const DialogTemplate& Template171() {
    static const DialogTemplate dialog{
        171,
        330,
        250,
        u"",
        DialogStyle::ChildPage,
        8,
        u"MS Shell Dlg",
        {
            {ControlKind::PushButton, 1001, u"Print...", 50, 220, 60, 20, TabStop, u""},
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
        },
    };
    return dialog;
}
