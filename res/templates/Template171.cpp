/*
 * Lays out a page of single text lines inside one frame, each 8 high and placed 10 apart from y 20
 * to y 190. Most of them come from PageLines, so the page and its print-out share wording.
 * Numbered steps are indented to x 55, and only two texts have ids, 1039 and 1044, which hold
 * addresses.
 */
#include "res/templates/Templates.h"

#include "info/logic/Addresses.h"
#include "info/logic/PageLines.h"

using namespace ControlFlag;

const DialogTemplate& Template171() {
    // Plain lines are only grouped and stay at the top of their box.
    constexpr std::uint32_t kLine = Group;
    // Used only for the heading and the two lines after it, at y 20, 30 and 40.
    constexpr std::uint32_t kCentredLine = Group | CenterVertically;
    // The row at y 50 is built from two controls: kStepVisit ends at 55+24=79, and the site at 82
    // follows it on the same line. kStepInThreeMonthsEnd, at x 64, continues the line above it.
    static const DialogTemplate dialog = ChildPageTemplate(
        171,
        {
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::GroupBox, -1, u"", 25, 10, 280, 205, 0, u""},
            {ControlKind::StaticText, -1, PageLines::kDisputesHeading, 40, 20, 250, 8, kCentredLine,
             u""},
            {ControlKind::StaticText, -1, PageLines::kDisputesRecommendations, 40, 30, 250, 8,
             kCentredLine, u""},
            {ControlKind::StaticText, -1, PageLines::kCheckEveryThreeMonths, 40, 40, 250, 8,
             kCentredLine, u""},
            {ControlKind::StaticText, -1, PageLines::kStepVisit, 55, 50, 24, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kStepChooseBureau, 55, 60, 220, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kStepAccessReport, 55, 70, 220, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kStepInThreeMonths, 55, 80, 212, 8, kLine,
             u""},
            {ControlKind::StaticText, -1, PageLines::kStepInThreeMonthsEnd, 64, 90, 220, 8, kLine,
             u""},
            {ControlKind::StaticText, 1039, Addresses::kFreeReportSite, 82, 50, 115, 8, kLine, u""},
            {ControlKind::StaticText, -1,
             // The page's line ends in a space that the print-out's does not.
             std::u16string(PageLines::kDisputeIncorrect) + u" ", 40, 100, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kBureauProcess, 40, 110, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kNegativeEffect, 40, 120, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kDisputeNotCreated, 40, 130, 250, 8, kLine,
             u""},
            {ControlKind::StaticText, -1, PageLines::kDisputeClosed, 40, 140, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kAdditionalReasons, 40, 150, 250, 8, kLine,
             u""},
            {ControlKind::StaticText, -1, PageLines::kOwnSpecifications, 40, 160, 250, 8, kLine,
             u""},
            {ControlKind::StaticText, -1, PageLines::kSubmitLetters, 40, 170, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1, PageLines::kDetailedInformation, 40, 180, 250, 8, kLine,
             u""},
            {ControlKind::StaticText, 1044, Addresses::kDisputeGuide, 40, 190, 200, 8, kLine, u""},
            {ControlKind::PushButton, 1001, u"Print...", 50, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
