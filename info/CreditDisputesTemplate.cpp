/*
 * Lays out the credit disputes page as one static template. A framed box holds lines taken from
 * PageLines, so they match the print-out. Two link texts show the free report site and the dispute
 * guide, and an empty two-line text at y 201 is left for the overdue count. Print, Track Disputes
 * and Back sit under the box.
 */
#include "info/CreditDisputesTemplate.h"

#include "common/ChildPageTemplate.h"
#include "info/logic/Addresses.h"
#include "info/logic/PageLines.h"
#include "platform/logic/ControlRows.h"

#include <cstdint>
#include <string>

namespace tallivant::info {

using namespace ControlFlag;

namespace {
// Plain lines are only grouped; the three top lines also centre their text vertically in their
// eight-unit rows.
constexpr std::uint32_t kLine = Group;
constexpr std::uint32_t kCentredDisputesLine = Group | CenterVertically;

// A line of text across the box, at the given height.
Rows::Box disputesLine(int y) {
    // Every full-width line shares the same left edge and size, and only y changes. Rows run ten
    // units apart from 20 to 180, leaving two units between eight-unit lines.
    return {40, y, 250, 8};
}
} // namespace

// Row 50 holds two controls: step one's words at x 55 and the free report link at x 82 just after
// them, so the site ends the step. Row 90 carries step four's continuation, indented to x 64 under
// the step's text.
const DialogTemplate& CreditDisputesTemplate() {
    // Built on the first call and kept for the program's life; later calls return the same object,
    // so a caller may hold the reference.
    static const DialogTemplate dialog = ChildPageTemplate(
        171,
        {
            Rows::Button(CreditDisputesId::Back, u"Back", {260, 220, 60, 20}),
            Rows::Group(u"", {25, 10, 280, 205}),
            Rows::Label(PageLines::kDisputesHeading, disputesLine(20), kCentredDisputesLine),
            Rows::Label(PageLines::kDisputesRecommendations, disputesLine(30),
                        kCentredDisputesLine),
            Rows::Label(PageLines::kCheckEveryThreeMonths, disputesLine(40), kCentredDisputesLine),
            Rows::Label(PageLines::kStepVisit, {55, 50, 24, 8}, kLine),
            Rows::Label(PageLines::kStepChooseBureau, {55, 60, 220, 8}, kLine),
            Rows::Label(PageLines::kStepAccessReport, {55, 70, 220, 8}, kLine),
            Rows::Label(PageLines::kStepInThreeMonths, {55, 80, 212, 8}, kLine),
            Rows::Label(PageLines::kStepInThreeMonthsEnd, {64, 90, 220, 8}, kLine),
            Rows::Text(CreditDisputesId::FreeReportLink, Addresses::kFreeReportSite,
                       {82, 50, 115, 8}, kLine),
            // The page's line ends in a space that the print-out's does not.
            Rows::Label(std::u16string(PageLines::kDisputeIncorrect) + u" ", disputesLine(100),
                        kLine),
            Rows::Label(PageLines::kBureauProcess, disputesLine(110), kLine),
            Rows::Label(PageLines::kNegativeEffect, disputesLine(120), kLine),
            Rows::Label(PageLines::kDisputeNotCreated, disputesLine(130), kLine),
            Rows::Label(PageLines::kDisputeClosed, disputesLine(140), kLine),
            Rows::Label(PageLines::kAdditionalReasons, disputesLine(150), kLine),
            Rows::Label(PageLines::kOwnSpecifications, disputesLine(160), kLine),
            Rows::Label(PageLines::kSubmitLetters, disputesLine(170), kLine),
            Rows::Label(PageLines::kDetailedInformation, disputesLine(180), kLine),
            Rows::Text(CreditDisputesId::DisputeGuideLink, Addresses::kDisputeGuide,
                       {40, 190, 200, 8}, kLine),
            Rows::Text(CreditDisputesId::Overdue, u"", {40, 201, 250, 16}, kLine),
            Rows::Button(CreditDisputesId::Print, u"Print...", {50, 220, 60, 20}),
            Rows::Button(CreditDisputesId::TrackDisputes, u"Track Disputes...", {125, 220, 80, 20}),
        });
    return dialog;
}

} // namespace tallivant::info
