/*
 * Lays out page 129: a three-by-three grid of picture buttons, each naming the image resource it
 * shows, with a centred text control in each column under each row. The texts start as "Static".
 */
#include "res/templates/Templates.h"

using namespace ControlFlag;

const DialogTemplate& Template129() {
    // Built once on the first call; each later call returns the same template.
    static const DialogTemplate dialog = ChildPageTemplate(
        129,
        {
            {ControlKind::PushButton, 1000, u"", 22, 3, 78, 65, TabStop | Bitmap,
             u"menu_credit_calculator"},
            {ControlKind::PushButton, 1001, u"", 127, 3, 78, 65, TabStop | Bitmap,
             u"menu_debt_calculator"},
            {ControlKind::PushButton, 1002, u"", 232, 3, 78, 65, TabStop | Bitmap,
             u"menu_loan_calculator"},
            {ControlKind::PushButton, 1003, u"", 22, 85, 78, 65, TabStop | Bitmap,
             u"menu_credit_monitor"},
            {ControlKind::PushButton, 1006, u"", 127, 85, 78, 65, TabStop | Bitmap,
             u"menu_creditor_log"},
            {ControlKind::PushButton, 1004, u"", 232, 85, 78, 65, TabStop | Bitmap,
             u"menu_credit_bureaus"},
            {ControlKind::PushButton, 1005, u"", 22, 167, 78, 65, TabStop | Bitmap,
             u"menu_credit_info"},
            {ControlKind::PushButton, 1008, u"", 127, 167, 78, 65, TabStop | Bitmap,
             u"menu_credit_disputes"},
            {ControlKind::PushButton, 1009, u"", 232, 167, 78, 65, TabStop | Bitmap, u"menu_help"},
            {ControlKind::StaticText, 1040, u"Static", 10, 68, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1041, u"Static", 115, 68, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1042, u"Static", 220, 68, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1043, u"Static", 10, 150, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1044, u"Static", 220, 150, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1045, u"Static", 10, 232, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1046, u"Static", 115, 150, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1047, u"Static", 115, 232, 100, 14, Group | AlignCenter, u""},
            {ControlKind::StaticText, 1048, u"Static", 220, 232, 100, 14, Group | AlignCenter, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
