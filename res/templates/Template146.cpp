#include "res/templates/Templates.h"

using namespace ControlFlag;

const DialogTemplate& Template146() {
    static const DialogTemplate dialog{
        146,
        330,
        250,
        u"",
        DialogStyle::ChildPage,
        8,
        u"MS Shell Dlg",
        {
            {ControlKind::PushButton, 1002, u"Print...", 50, 220, 60, 20, TabStop, u""},
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
        },
    };
    return dialog;
}
