/*
 * Builds the four information pages' print-outs as fixed one-page layouts. Each public function
 * hands onePage a document name, a body weight and positioned lines, and onePage puts every line
 * on a single page in the body font. Lines the pages share come from PageLines and Addresses, so
 * screen and paper print the same words. Texts that break into lines differently on paper are
 * written out here.
 */
#include "info/logic/InfoPrintouts.h"

#include "common/logic/PrintFonts.h"
#include "info/logic/Addresses.h"
#include "info/logic/PageLines.h"

#include <initializer_list>

namespace tallivant::info {

namespace {
// One printed line: its position and text. Every y in these layouts is negative, with lower lines
// more negative.
struct Line {
    int x;
    int y;
    std::u16string text;
};

// Copies each line, in list order, into the one page as a body-font text, leaving the entry's last
// field at its default. The function itself neither measures nor wraps.
PrintLayout onePage(const char16_t* documentName, int bodyWeight,
                    std::initializer_list<Line> lines) {
    PrintLayout layout;
    layout.documentName = documentName;
    layout.bodyFont = BodyPrintFont(bodyWeight);
    PrintPage& page = layout.pages.emplace_back();
    for (const Line& line : lines) {
        page.texts.push_back({line.x, line.y, PrintFont::Body, line.text, {}});
    }
    return layout;
}

// Joins up to four pieces; the last two default to empty views, so concat(kStepIndent,
// kStepChooseBureau) gives four spaces followed by the step.
std::u16string concat(std::u16string_view a, std::u16string_view b, std::u16string_view c = {},
                      std::u16string_view d = {}) {
    std::u16string text(a);
    text += b;
    text += c;
    text += d;
    return text;
}

// The print-out's indent of the disputes page's numbered steps.
constexpr std::u16string_view kStepIndent = u"    ";

// Body weights passed to BodyPrintFont: three print-outs use the medium one, Help the bold one.
constexpr int kMedium = 500;
constexpr int kBold = 700;
} // namespace

// Three columns at x 100, 600 and 1100 hold each bureau's name, site and phone, 60 apart. Above
// them is the introduction, broken into three lines for paper rather than taken from PageTexts.
PrintLayout BureausPrintout() {
    return onePage(u"Bureaus", kMedium,
                   {
                       {300, -100, u"The following information can be used to"},
                       {300, -160, u"request a copy of your credit report from"},
                       {300, -220, u"each of the three major credit bureaus:"},
                       {100, -340, PageLines::kEquifaxName},
                       {100, -400, Addresses::kEquifaxSite},
                       {100, -460, PageLines::kEquifaxPhone},
                       {600, -340, PageLines::kExperianName},
                       {600, -400, Addresses::kExperianSite},
                       {600, -460, PageLines::kExperianPhone},
                       {1100, -340, PageLines::kTransUnionName},
                       {1100, -400, Addresses::kTransUnionSite},
                       {1100, -460, PageLines::kTransUnionPhone},
                   });
}

PrintLayout InfoPrintout() {
    return onePage(
        u"Info", kMedium,
        {
            {50, -100,
             u"    In financial terms, credit is money available for a client to borrow.  All"},
            {50, -150,
             u"businesses report to any or all of the three major credit bureaus \u2013 Equifax,"},
            {50, -200, u"Experian, or Trans Union.  They collect and store credit information on"},
            {50, -250,
             u"approximately 200 million consumers.  Over 90% of the information is supplied"},
            {50, -300, u"by credit grantors on a monthly basis to the bureaus.  In addition, the"},
            {50, -350,
             u"bureaus collect and maintain public record information, as well as information"},
            {50, -400,
             u"from smaller manual contributors.  Credit bureaus provide ratings or grades"},
            {50, -450,
             u"based on your ability to pay interest and repay principal on borrowed money."},
            {50, -550,
             u"    *  The federal Fair Credit Reporting Act (FCRA) entitles you to a copy of"},
            {50, -600, u"your credit report, and you can get one for free if"},
            {50, -650,
             u"    *  You have been denied credit because of information in your credit report"},
            {50, -700, u"and you request a copy within 60 day so of being denied credit."},
            {50, -750, u"    *  You are unemployed and intend to apply for a job within 60 days"},
            {50, -800, u"following your request for your credit file"},
            {50, -850, PageLines::kPublicAssistance},
            {50, -900, PageLines::kErrorsDueToFraud},
            {50, -1000, PageLines::kAffordableRates},
            {50, -1050, PageLines::kFreeReportEveryYear},
            {50, -1100,
             concat(u"Visit ", Addresses::kFreeReportSite,
                    u" to access your credit report for free.")},
        });
}

// Follows the disputes page row by row. Steps get a four-space indent, and step one gets the site
// after a space where the page uses a separate link. Step four's continuation gets three more
// spaces to sit under its text. kDisputeIncorrect prints without the trailing space the template
// adds.
PrintLayout DisputesPrintout() {
    return onePage(
        u"Disputes", kMedium,
        {
            {50, -100, PageLines::kDisputesHeading},
            {50, -150, PageLines::kDisputesRecommendations},
            {50, -200, PageLines::kCheckEveryThreeMonths},
            {50, -250,
             concat(kStepIndent, PageLines::kStepVisit, u" ", Addresses::kFreeReportSite)},
            {50, -300, concat(kStepIndent, PageLines::kStepChooseBureau)},
            {50, -350, concat(kStepIndent, PageLines::kStepAccessReport)},
            {50, -400, concat(kStepIndent, PageLines::kStepInThreeMonths)},
            {50, -450, concat(kStepIndent, u"   ", PageLines::kStepInThreeMonthsEnd)},
            {50, -500, PageLines::kDisputeIncorrect},
            {50, -550, PageLines::kBureauProcess},
            {50, -600, PageLines::kNegativeEffect},
            {50, -650, PageLines::kDisputeNotCreated},
            {50, -700, PageLines::kDisputeClosed},
            {50, -750, PageLines::kAdditionalReasons},
            {50, -800, PageLines::kOwnSpecifications},
            {50, -850, PageLines::kSubmitLetters},
            {50, -900, PageLines::kDetailedInformation},
            {50, -950, Addresses::kDisputeGuide},
        });
}

// Bold throughout; the support e-mail and product site stand on their own lines, 60 apart, where
// the page shows them as links.
PrintLayout HelpPrintout() {
    return onePage(u"Help", kBold,
                   {
                       {150, -100, u"For Questions about using Tallivant,"},
                       {150, -160, u"email us at"},
                       {150, -220, Addresses::kSupportEmail},
                       {150, -280, u"or visit"},
                       {150, -340, Addresses::kProductSite},
                   });
}

} // namespace tallivant::info
