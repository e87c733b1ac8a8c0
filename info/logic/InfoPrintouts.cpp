#include "info/logic/InfoPrintouts.h"

#include "common/logic/PrintFonts.h"
#include "info/logic/Addresses.h"

#include <initializer_list>

namespace {
struct Line {
    int x;
    int y;
    std::u16string text;
};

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

std::u16string concat(std::u16string_view a, std::u16string_view b, std::u16string_view c = {}) {
    std::u16string text(a);
    text += b;
    text += c;
    return text;
}

constexpr int kMedium = 500;
constexpr int kBold = 700;
} // namespace

PrintLayout BureausPrintout() {
    return onePage(u"Bureaus", kMedium,
                   {
                       {300, -100, u"The following information can be used to"},
                       {300, -160, u"request a copy of your credit report from"},
                       {300, -220, u"each of the three major credit bureaus:"},
                       {100, -340, u"Equifax"},
                       {100, -400, Addresses::kEquifaxSite},
                       {100, -460, u"Phone: 1-800-685-1111"},
                       {600, -340, u"Experian"},
                       {600, -400, Addresses::kExperianSite},
                       {600, -460, u"Phone: 1-888-397-3742"},
                       {1100, -340, u"Trans Union"},
                       {1100, -400, Addresses::kTransUnionSite},
                       {1100, -460, u"Phone: 1-800-888-4213"},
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
            {50, -850, u"    *  You receive public assistance"},
            {50, -900, u"    *  You believe your credit report contains errors due to fraud."},
            {50, -1000,
             u"    Each Credit bureau has affordable rates to access your credit report."},
            {50, -1050,
             u"    You can receive a free credit report from each credit bureau every year."},
            {50, -1100,
             concat(u"Visit ", Addresses::kFreeReportSite,
                    u" to access your credit report for free.")},
        });
}

PrintLayout DisputesPrintout() {
    return onePage(
        u"Disputes", kMedium,
        {
            {50, -100, u"So you have your credit report, now What?"},
            {50, -150,
             u"Here are some recommendations for making corrections to your credit report:"},
            {50, -200, u"\u2022   Check your credit report every three months"},
            {50, -250, concat(u"    1.  Visit ", Addresses::kFreeReportSite)},
            {50, -300, u"    2.   Choose one of the three credit bureaus"},
            {50, -350, u"    3.   Access your credit report"},
            {50, -400, u"    4. In three months, access the same website and choose another"},
            {50, -450, u"       credit bureau"},
            {50, -500,
             u"\u2022   Dispute any incorrect information using the credit bureau websites.   "
             u"Each"},
            {50, -550,
             u"     bureau has a process for correcting incorrect information.  Bureaus also"},
            {50, -600, u"     organize information that has a negative effect on your credit."},
            {50, -650,
             u"        o   Dispute accounts that you did not create or do not recall creating"},
            {50, -700, u"        o   Dispute accounts that have been closed or paid in full"},
            {50, -750,
             u"        o   Credit Bureaus have additional reasons for disputing information."},
            {50, -800,
             u"             Each bureau may have its own specifications for disputing "
             u"information"},
            {50, -850, u"        o   If necessary, submit letters to the credit bureaus"},
            {50, -900,
             u"Detailed information on disputing credit report information is available at "},
            {50, -950, Addresses::kDisputeGuide},
        });
}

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
