/*
 * Lays out the credit information page as a static template built on the first call. It holds a
 * framed box and a large text control whose placeholder the dialog replaces. At y 185 the closing
 * sentence is split into a label, the centred free report link and a closing label.
 */
#include "info/InfoTemplate.h"

#include "common/ChildPageTemplate.h"
#include "info/logic/Addresses.h"
#include "platform/logic/ControlRows.h"

namespace tallivant::info {

using namespace ControlFlag;

const DialogTemplate& InfoTemplate() {
    static const DialogTemplate dialog = ChildPageTemplate(
        152, {
                 Rows::Button(InfoId::Back, u"Back", {260, 220, 60, 20}),
                 Rows::Group(u"", {25, 15, 280, 190}),
                 Rows::Text(InfoId::Information, u"Static", {40, 25, 250, 160}, Group),
                 Rows::Label(u"Visit", {40, 185, 15, 10}, Group),
                 Rows::Text(InfoId::FreeReportLink, Addresses::kFreeReportSite, {55, 185, 115, 10},
                            Group | AlignCenter),
                 Rows::Label(u"to access your credit report for free.", {173, 185, 120, 10}, Group),
                 Rows::Button(InfoId::Print, u"Print...", {50, 220, 60, 20}),
             });
    return dialog;
}

} // namespace tallivant::info
