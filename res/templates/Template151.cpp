/*
 * Lays out a page with three pictures in a row at x 30, 130 and 230, each with a name, a site and
 * a phone line beneath it at y 150, about 165 and 180, plus a text block at the top and Back and
 * Print... buttons. The last field of each Picture entry names its image, and it is empty for
 * every other control.
 */
#include "res/templates/Templates.h"

#include "info/logic/Addresses.h"
#include "info/logic/PageLines.h"

using namespace ControlFlag;

const DialogTemplate& Template151() {
    // Every text on this page uses the same grouped, centred style, so lines of different lengths
    // line up under their picture.
    constexpr std::uint32_t kCentred = Group | AlignCenter;
    // Among the texts, only the three site lines (1035 to 1037) and the top block (1041) have ids
    // of their own.
    static const DialogTemplate dialog = ChildPageTemplate(
        151,
        {
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::Picture, -1, u"", 30, 80, 67, 62, 0, u"bureau_equifax"},
            {ControlKind::Picture, -1, u"", 130, 80, 67, 62, 0, u"bureau_experian"},
            {ControlKind::Picture, -1, u"", 230, 80, 67, 62, 0, u"bureau_transunion"},
            {ControlKind::StaticText, 1035, Addresses::kEquifaxSite, 35, 165, 60, 10, kCentred,
             u""},
            {ControlKind::StaticText, -1, PageLines::kEquifaxName, 30, 150, 70, 10, kCentred, u""},
            {ControlKind::StaticText, -1, PageLines::kExperianName, 130, 150, 70, 10, kCentred,
             u""},
            {ControlKind::StaticText, -1, PageLines::kEquifaxPhone, 25, 180, 80, 10, kCentred, u""},
            {ControlKind::StaticText, 1036, Addresses::kExperianSite, 132, 165, 66, 10, kCentred,
             u""},
            {ControlKind::StaticText, -1, PageLines::kExperianPhone, 125, 180, 80, 10, kCentred,
             u""},
            {ControlKind::StaticText, -1, PageLines::kTransUnionName, 230, 150, 70, 10, kCentred,
             u""},
            {ControlKind::StaticText, 1037, Addresses::kTransUnionSite, 230, 164, 70, 10, kCentred,
             u""},
            {ControlKind::StaticText, -1, PageLines::kTransUnionPhone, 225, 180, 80, 10, kCentred,
             u""},
            {ControlKind::StaticText, 1041, u"Static", 45, 15, 240, 50, kCentred, u""},
            {ControlKind::PushButton, 1001, u"Print...", 50, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
