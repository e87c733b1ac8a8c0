/*
 * Lays out a contact page: five centred lines inside a framed box, each 14 high and placed 20
 * apart from y 60 to 140, with the email (1049) at y 100 and the site (1050) at y 140.
 */
#include "res/templates/Templates.h"

#include "info/logic/Addresses.h"

using namespace ControlFlag;

const DialogTemplate& Template172() {
    constexpr std::uint32_t kCentredLine = Group | AlignCenter | CenterVertically;
    // Entries are not in screen order: the site is listed before the email although it sits below
    // it, because each position comes only from its own x and y.
    static const DialogTemplate dialog = ChildPageTemplate(
        172,
        {
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::GroupBox, -1, u"", 25, 30, 280, 160, ModalFrame | ClientEdge, u""},
            {ControlKind::StaticText, 1045, u"For Questions about using Tallivant,", 55, 60, 220,
             14, kCentredLine, u""},
            {ControlKind::StaticText, 1046, u"email us at", 55, 80, 220, 14, kCentredLine, u""},
            {ControlKind::StaticText, 1047, u"or visit", 55, 120, 220, 14, kCentredLine, u""},
            {ControlKind::StaticText, 1050, Addresses::kProductSite, 55, 140, 220, 14, kCentredLine,
             u""},
            {ControlKind::StaticText, 1049, Addresses::kSupportEmail, 55, 100, 220, 14,
             kCentredLine, u""},
            {ControlKind::PushButton, 1001, u"Print...", 50, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
