#include "info/HelpTemplate.h"

#include "common/ChildPageTemplate.h"
#include "info/logic/Addresses.h"
#include "platform/logic/ControlRows.h"

#include <cstdint>

namespace tallivant::info {

using namespace ControlFlag;

namespace {
constexpr std::uint32_t kCentredHelpLine = Group | AlignCenter | CenterVertically;

// A line across the framed box, at the given height.
Rows::Box helpLine(int y) {
    return {55, y, 220, 14};
}
} // namespace

const DialogTemplate& HelpTemplate() {
    static const DialogTemplate dialog = ChildPageTemplate(
        172, {
                 Rows::Button(HelpId::Back, u"Back", {260, 220, 60, 20}),
                 Rows::Group(u"", {25, 30, 280, 160}, ModalFrame | ClientEdge),
                 Rows::Text(HelpId::Questions, u"For Questions about using Tallivant,",
                            helpLine(60), kCentredHelpLine),
                 Rows::Text(HelpId::EmailUsAt, u"email us at", helpLine(80), kCentredHelpLine),
                 Rows::Text(HelpId::OrVisit, u"or visit", helpLine(120), kCentredHelpLine),
                 Rows::Text(HelpId::ProductSiteLink, Addresses::kProductSite, helpLine(140),
                            kCentredHelpLine),
                 Rows::Text(HelpId::SupportEmailLink, Addresses::kSupportEmail, helpLine(100),
                            kCentredHelpLine),
                 Rows::Button(HelpId::Print, u"Print...", {50, 220, 60, 20}),
                 // Between Print and Back, until the menu has room for it.
                 Rows::Button(HelpId::Privacy, u"Privacy and Backups...", {120, 220, 130, 20}),
                 // Two lines between the box and the buttons: what the folder is, and
                 // where.
                 Rows::Text(HelpId::LogsFolder, u"", {25, 193, 280, 24}, AlignCenter | NoWordWrap),
             });
    return dialog;
}

} // namespace tallivant::info
