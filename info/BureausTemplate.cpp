/*
 * Builds the bureaus page's dialog template on first use and returns that same one on every call.
 * The page has a back and a print button, three pictures side by side, each with a name, a site
 * link and a phone line beneath it, and an introduction text above. Only the rows given a
 * BureausId can be reached by the dialog's handlers; the labels carry none.
 */
#include "info/BureausTemplate.h"

#include "common/ChildPageTemplate.h"
#include "info/logic/Addresses.h"
#include "info/logic/PageLines.h"
#include "platform/logic/ControlRows.h"

#include <cstdint>

namespace tallivant::info {

using namespace ControlFlag;

namespace {
// Grouped, centred text, used for every name, link and phone row under the pictures.
constexpr std::uint32_t kCentred = Group | AlignCenter;
} // namespace

const DialogTemplate& BureausTemplate() {
    // The three columns begin near x 30, 130 and 230, matching their pictures. The introduction's
    // "Static" text is replaced by the dialog when the page is set up.
    static const DialogTemplate dialog = ChildPageTemplate(
        151, {
                 Rows::Button(BureausId::Back, u"Back", {260, 220, 60, 20}),
                 Rows::Picture(u"bureau_equifax", {30, 80, 67, 62}),
                 Rows::Picture(u"bureau_experian", {130, 80, 67, 62}),
                 Rows::Picture(u"bureau_transunion", {230, 80, 67, 62}),
                 Rows::Text(BureausId::EquifaxLink, Addresses::kEquifaxSite, {35, 165, 60, 10},
                            kCentred),
                 Rows::Label(PageLines::kEquifaxName, {30, 150, 70, 10}, kCentred),
                 Rows::Label(PageLines::kExperianName, {130, 150, 70, 10}, kCentred),
                 Rows::Label(PageLines::kEquifaxPhone, {25, 180, 80, 10}, kCentred),
                 Rows::Text(BureausId::ExperianLink, Addresses::kExperianSite, {132, 165, 66, 10},
                            kCentred),
                 Rows::Label(PageLines::kExperianPhone, {125, 180, 80, 10}, kCentred),
                 Rows::Label(PageLines::kTransUnionName, {230, 150, 70, 10}, kCentred),
                 Rows::Text(BureausId::TransUnionLink, Addresses::kTransUnionSite,
                            {230, 164, 70, 10}, kCentred),
                 Rows::Label(PageLines::kTransUnionPhone, {225, 180, 80, 10}, kCentred),
                 Rows::Text(BureausId::Introduction, u"Static", {45, 15, 240, 50}, kCentred),
                 Rows::Button(BureausId::Print, u"Print...", {50, 220, 60, 20}),
             });
    // A reference to the function-local static, which stays valid for the rest of the program.
    return dialog;
}

} // namespace tallivant::info
