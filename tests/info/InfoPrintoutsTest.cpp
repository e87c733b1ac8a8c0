/*
 * Checks the four fixed information printouts. Each layout function is rendered by PrintOnDevice
 * onto a PrintRecorder, with a host that opens no window and keeps any message it is asked to
 * show. The recorded calls are then matched against a table for each printout: one document under
 * the expected name, one page, no MoveTo, and one TextOut per expected row in drawing order, with
 * its position, text, font and page. Last, the device must hold its starting font again.
 */
#include "info/logic/InfoPrintouts.h"
#include "common/logic/PrintJobHost.h"
#include "common/logic/PrintProcedure.h"
#include "tests/support/PrintRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tallivant::info {

using namespace test_support;

namespace {
// One expected TextOut call, with x and y as the device records them; y drops further below zero
// for each lower line, e.g. -100, -160, -220.
struct Row {
    int x;
    int y;
    std::u16string text;
};

// name labels the trace, layout builds the printout, documentName must equal the StartDoc text,
// weight is the font weight expected on every line, and rows lists the TextOut calls in drawing
// order.
struct Printout {
    const char* name;
    PrintLayout (*layout)();
    const char16_t* documentName;
    int weight;
    std::vector<Row> rows;
};

// CheckBeforePrinting lets the job go on, ChoosePrinter offers no printer because the test hands
// its device to PrintOnDevice directly, and ShowMessage stores each text so the test can require
// that none was shown.
class SilentHost : public PrintJobHost {
public:
    void ExchangeData() override {}
    bool CheckBeforePrinting() override { return true; }
    std::shared_ptr<PrintDevice> ChoosePrinter() override { return nullptr; }
    void ShowMessage(const std::u16string& text) override { messages.push_back(text); }
    std::vector<std::u16string> messages;
};

const Printout kPrintouts[] = {
    {"Bureaus",
     &BureausPrintout,
     u"Bureaus",
     500,
     {
         {300, -100, u"The following information can be used to"},
         {300, -160, u"request a copy of your credit report from"},
         {300, -220, u"each of the three major credit bureaus:"},
         {100, -340, u"Equifax"},
         {100, -400, u"www.equifax.com"},
         {100, -460, u"Phone: 1-800-685-1111"},
         {600, -340, u"Experian"},
         {600, -400, u"www.experian.com"},
         {600, -460, u"Phone: 1-888-397-3742"},
         {1100, -340, u"Trans Union"},
         {1100, -400, u"www.transunion.com"},
         {1100, -460, u"Phone: 1-800-888-4213"},
     }},
    {"Info",
     &InfoPrintout,
     u"Info",
     500,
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
         {50, -400, u"from smaller manual contributors.  Credit bureaus provide ratings or grades"},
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
         {50, -1000, u"    Each Credit bureau has affordable rates to access your credit report."},
         {50, -1050,
          u"    You can receive a free credit report from each credit bureau every year."},
         {50, -1100,
          u"Visit http://www.annualcreditreport.com to access your credit report for free."},
     }},
    {"Disputes",
     &DisputesPrintout,
     u"Disputes",
     500,
     {
         {50, -100, u"So you have your credit report, now What?"},
         {50, -150, u"Here are some recommendations for making corrections to your credit report:"},
         {50, -200, u"\u2022   Check your credit report every three months"},
         {50, -250, u"    1.  Visit http://www.annualcreditreport.com"},
         {50, -300, u"    2.   Choose one of the three credit bureaus"},
         {50, -350, u"    3.   Access your credit report"},
         {50, -400, u"    4. In three months, access the same website and choose another"},
         {50, -450, u"       credit bureau"},
         {50, -500,
          u"\u2022   Dispute any incorrect information using the credit bureau websites.   Each"},
         {50, -550,
          u"     bureau has a process for correcting incorrect information.  Bureaus also"},
         {50, -600, u"     organize information that has a negative effect on your credit."},
         {50, -650,
          u"        o   Dispute accounts that you did not create or do not recall creating"},
         {50, -700, u"        o   Dispute accounts that have been closed or paid in full"},
         {50, -750,
          u"        o   Credit Bureaus have additional reasons for disputing information."},
         {50, -800,
          u"             Each bureau may have its own specifications for disputing information"},
         {50, -850, u"        o   If necessary, submit letters to the credit bureaus"},
         {50, -900,
          u"Detailed information on disputing credit report information is available at "},
         {50, -950, u"http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm"},
     }},
    {"Help",
     &HelpPrintout,
     u"Help",
     700,
     {
         {150, -100, u"For Questions about using Tallivant,"},
         {150, -160, u"email us at"},
         {150, -220, u"support@tallivant.example"},
         {150, -280, u"or visit"},
         {150, -340, u"www.tallivant.example"},
     }},
};
} // namespace

TEST(InfoPrintouts, EachPrintsItsFixedLinesOnOnePageInTheBodyFont) {
    for (const Printout& printout : kPrintouts) {
        SCOPED_TRACE(printout.name);
        const PrintLayout layout = printout.layout();
        // No title font is set, so every line is expected in the one body font checked below.
        EXPECT_FALSE(layout.titleFont.has_value());

        PrintRecorder device;
        SilentHost host;
        PrintOnDevice(layout, device, host);
        // An empty list means the print run told the user nothing for this printout.
        EXPECT_TRUE(host.messages.empty());

        const auto docs = device.callsOf(PrintCallKind::StartDoc);
        // ASSERT stops the case here so that docs[0] is never read from an empty list.
        ASSERT_EQ(docs.size(), 1u);
        EXPECT_EQ(docs[0].text, printout.documentName);
        EXPECT_EQ(device.callsOf(PrintCallKind::StartPage).size(), 1u);
        // None of these printouts moves the pen with MoveTo; all of their output is TextOut.
        EXPECT_TRUE(device.callsOf(PrintCallKind::MoveTo).empty());

        const auto texts = device.callsOf(PrintCallKind::TextOut);
        // ASSERT on the count keeps the index loop below within printout.rows.
        ASSERT_EQ(texts.size(), printout.rows.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The index in the trace names the row that differs.
            SCOPED_TRACE(i);
            EXPECT_EQ(texts[i].x, printout.rows[i].x);
            EXPECT_EQ(texts[i].y, printout.rows[i].y);
            EXPECT_EQ(texts[i].text, printout.rows[i].text);
            EXPECT_EQ(texts[i].font.face, u"Arial");
            EXPECT_EQ(texts[i].font.height, 35);
            EXPECT_EQ(texts[i].font.weight, printout.weight);
            // Page 1 on every line agrees with the single StartPage checked above.
            EXPECT_EQ(texts[i].page, 1);
        }
        // The device gets its own font back.
        EXPECT_EQ(device.currentFont(), PrintRecorder::initialFont());
    }
}

} // namespace tallivant::info
