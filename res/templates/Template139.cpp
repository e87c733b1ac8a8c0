#include "res/templates/Templates.h"

using namespace ControlFlag;

const DialogTemplate& Template139() {
    static const DialogTemplate dialog{
        139,
        330,
        250,
        u"",
        DialogStyle::ChildPage,
        8,
        u"Microsoft Sans Serif",
        {
            {ControlKind::PushButton, 1002, u"Print...", 50, 220, 60, 20, TabStop, u""},
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
        },
    };
    return dialog;
}
