/*
 * Lays out a page with one large text block (1038) inside a frame, and a bottom row that reads as
 * one sentence: "Visit" from x 40 to 55, the site (1039) from 55 to 170, and the rest from 173,
 * all at y 185.
 */
#include "res/templates/Templates.h"

#include "info/logic/Addresses.h"

using namespace ControlFlag;

const DialogTemplate& Template152() {
    static const DialogTemplate dialog = ChildPageTemplate(
        152,
        {
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::GroupBox, -1, u"", 25, 15, 280, 190, 0, u""},
            {ControlKind::StaticText, 1038, u"Static", 40, 25, 250, 160, Group, u""},
            {ControlKind::StaticText, -1, u"Visit", 40, 185, 15, 10, Group, u""},
            {ControlKind::StaticText, 1039, Addresses::kFreeReportSite, 55, 185, 115, 10,
             Group | AlignCenter, u""},
            {ControlKind::StaticText, -1, u"to access your credit report for free.", 173, 185, 120,
             10, Group, u""},
            {ControlKind::PushButton, 1001, u"Print...", 50, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
