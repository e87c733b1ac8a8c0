/*
 * Builds the information pages' on-screen texts. Each is built once and returned by reference to a
 * function-local static, so every call shares one string for the program's life.
 */
#include "info/logic/PageTexts.h"

#include "info/logic/PageLines.h"

#include <array>

namespace tallivant::info {

namespace PageTexts {

const std::u16string& BureausIntroduction() {
    static const std::u16string text =
        u"The following information can be used to request a copy of your credit report "
        u"from each of the three major credit bureaus:";
    return text;
}

const std::u16string& CreditInformation() {
    // Joined once, on the first call, by an immediately invoked lambda; static initialisation
    // guarantees concurrent first calls still build it only once.
    static const std::u16string text = [] {
        // Each entry becomes one line, and the long ones are unbroken paragraphs for the box to
        // wrap. The two empty entries give blank lines after the opening paragraph and before the
        // closing pair.
        const std::array<const char16_t*, 10> lines = {
            u"    In financial terms, credit is money available for a client to borrow.  All "
            u"businesses report to any or all of the three major credit bureaus \u2013 Equifax, "
            u"Experian, or Trans Union.  They collect and store credit information on "
            u"approximately 200 million consumers.  Over 90% of the information is supplied by "
            u"credit grantors on a monthly basis to the bureaus.  In addition, the bureaus "
            u"collect and maintain public record information, as well as information from "
            u"smaller manual contributors.  Credit bureaus provide ratings or grades based on "
            u"your ability to pay interest and repay principal on borrowed money. ",
            u"",
            u"    *  The federal Fair Credit Reporting Act (FCRA) entitles you to a copy of your "
            u"credit report, and you can get one for free if",
            u"    *  You have been denied credit because of information in your credit report and "
            u"you request a copy within 60 day so of being denied credit.",
            u"    *  You are unemployed and intend to apply for a job within 60 days following "
            u"your "
            u"request for your credit file",
            PageLines::kPublicAssistance,
            PageLines::kErrorsDueToFraud,
            u"",
            PageLines::kAffordableRates,
            PageLines::kFreeReportEveryYear,
        };
        std::u16string joined;
        // Line feeds go only between entries, so ten entries give nine feeds and no trailing one.
        // An empty entry yields two feeds in a row, which shows as a blank line.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i != 0) {
                joined += u'\n';
            }
            joined += lines[i];
        }
        return joined;
    }();
    return text;
}

} // namespace PageTexts

} // namespace tallivant::info
