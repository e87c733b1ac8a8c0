/*
 * Drives RunPrintProcedure with a scripted host and a recording printer, then checks what reached
 * the device. The host's exchange, check and printer choice come first. Then one document is
 * printed whose pages each select their fonts, draw rules and texts, and restore the device's own
 * font before ending. The cases cover a failed check, a cancelled choice, failing device steps
 * that at most show a message and never stop the job, text cut to a fit width, and the fixed print
 * fonts.
 */
#include "common/logic/PrintProcedure.h"
#include "common/logic/PrintFonts.h"
#include "common/logic/PrintJobHost.h"
#include "tests/support/PrintRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {
using K = PrintCallKind;

// Answers the procedure's questions from fields and notes what it was asked.
class ScriptedHost : public PrintJobHost {
public:
    // Each answer is noted in steps, so a test can see which questions were asked and in what
    // order.
    void ExchangeData() override { steps.push_back(u"exchange"); }
    bool CheckBeforePrinting() override {
        steps.push_back(u"check");
        return checkPasses;
    }
    std::shared_ptr<PrintDevice> ChoosePrinter() override {
        steps.push_back(u"choose");
        return printer;
    }
    void ShowMessage(const std::u16string& text) override {
        steps.push_back(u"message " + text);
        messages.push_back(text);
    }

    // Set false to make the check fail; the procedure then stops before asking for a printer.
    bool checkPasses = true;
    // Returned by ChoosePrinter; set to null to play a cancelled choice, otherwise read after the
    // run for the calls made on it.
    std::shared_ptr<PrintRecorder> printer = std::make_shared<PrintRecorder>();
    std::vector<std::u16string> steps;
    // Only the ShowMessage texts, kept apart from steps so failure cases can compare them
    // directly.
    std::vector<std::u16string> messages;
};

// One page with one horizontal rule and three texts: the first in the body font and the other two
// in the title font, so the font changes once within the page; no text has a fit width.
PrintLayout twoFontPage() {
    PrintLayout layout;
    layout.documentName = u"Doc";
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    layout.pages.push_back({{{100, -100, 1800, -100}},
                            {{100, -100, PrintFont::Body, u"one", {}},
                             {100, -160, PrintFont::Title, u"two", {}},
                             {100, -220, PrintFont::Title, u"three", {}}}});
    return layout;
}

// Repeats the single page of twoFontPage, giving count identical pages.
PrintLayout pages(int count) {
    PrintLayout layout = twoFontPage();
    layout.pages.resize(count, layout.pages.front());
    return layout;
}

// A TextOut call as the recorder notes it; page defaults to 1.
PrintCall text(int x, int y, const char16_t* string, const FontDescription& font, int page = 1) {
    return {.kind = K::TextOut, .x = x, .y = y, .text = string, .font = font, .page = page};
}
} // namespace

TEST(PrintProcedureTest, OnePageRunsEveryStepInOrderAndRestoresTheFont) {
    ScriptedHost host;
    RunPrintProcedure(twoFontPage(), host);

    const FontDescription body = BodyPrintFont();
    const FontDescription title = TitlePrintFont();
    const FontDescription initial = PrintRecorder::initialFont();
    // The body font is selected before StartDoc, so that call carries no page; the two title texts
    // share one title selection, and the initial font comes back before EndPage.
    const std::vector<PrintCall> expected = {
        {.kind = K::SelectFont, .font = body},
        {.kind = K::StartDoc, .text = u"Doc"},
        {.kind = K::StartPage, .page = 1},
        {.kind = K::MoveTo, .x = 100, .y = -100, .page = 1},
        {.kind = K::LineTo, .x = 1800, .y = -100, .page = 1},
        text(100, -100, u"one", body),
        {.kind = K::SelectFont, .font = title, .page = 1},
        text(100, -160, u"two", title),
        text(100, -220, u"three", title),
        {.kind = K::SelectFont, .font = initial, .page = 1},
        {.kind = K::EndPage, .page = 1},
        {.kind = K::EndDoc, .page = 1},
    };
    EXPECT_EQ(host.printer->calls(), expected);
    EXPECT_EQ(host.printer->currentFont(), initial);
    EXPECT_EQ(host.steps, (std::vector<std::u16string>{u"exchange", u"check", u"choose"}));
}

TEST(PrintProcedureTest, CancelledChoicePrintsAndShowsNothing) {
    ScriptedHost host;
    host.printer = nullptr;
    // With no device chosen, nothing is printed and no message is shown: the steps end at choose.
    RunPrintProcedure(twoFontPage(), host);
    EXPECT_EQ(host.steps, (std::vector<std::u16string>{u"exchange", u"check", u"choose"}));
}

TEST(PrintProcedureTest, FailedCheckStopsBeforeThePrinterIsChosen) {
    ScriptedHost host;
    host.checkPasses = false;
    RunPrintProcedure(twoFontPage(), host);
    EXPECT_EQ(host.steps, (std::vector<std::u16string>{u"exchange", u"check"}));
    EXPECT_TRUE(host.printer->calls().empty());
}

// Each case runs on two pages; a failing EndPage shows its message once per page, while failing
// StartPage, TextOut, MoveTo or LineTo show nothing.
TEST(PrintProcedureTest, EachPrintStepFailureShowsItsMessageAndTheJobGoesOn) {
    const struct {
        std::vector<PrintCallKind> failing;
        std::vector<std::u16string> messages;
    } cases[] = {
        {{K::StartDoc}, {u"Error StartDoc"}},
        {{K::EndPage}, {u"Error EndPage", u"Error EndPage"}},
        {{K::EndDoc}, {u"Error EndDoc"}},
        {{K::StartDoc, K::EndPage, K::EndDoc},
         {u"Error StartDoc", u"Error EndPage", u"Error EndPage", u"Error EndDoc"}},
        // Nobody looks at these results.
        {{K::StartPage, K::TextOut, K::MoveTo, K::LineTo}, {}},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        for (PrintCallKind kind : c.failing) {
            host.printer->failCall(kind);
        }
        RunPrintProcedure(pages(2), host);
        EXPECT_EQ(host.messages, c.messages);
        // Every page is still drawn and closed, and the document ended.
        EXPECT_EQ(host.printer->callsOf(K::TextOut).size(), 6u);
        // With the six TextOut calls above (three texts on each of two pages), these show that no
        // failure cuts the job short.
        EXPECT_EQ(host.printer->callsOf(K::EndPage).size(), 2u);
        EXPECT_EQ(host.printer->callsOf(K::EndDoc).size(), 1u);
        EXPECT_EQ(host.printer->currentFont(), PrintRecorder::initialFont());
    }
}

TEST(PrintProcedureTest, MessageComesForTheFailingPageOnly) {
    ScriptedHost host;
    // Only the EndPage call at index 1, counted from zero, fails; it ends the second of three
    // pages, and the other two give no message.
    host.printer->failCall(K::EndPage, 1);
    RunPrintProcedure(pages(3), host);
    EXPECT_EQ(host.steps, (std::vector<std::u16string>{u"exchange", u"check", u"choose",
                                                       u"message Error EndPage"}));
    const std::vector<PrintCall> ends = host.printer->callsOf(K::EndPage);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_TRUE(ends[1].failed);
    EXPECT_EQ(ends[1].page, 2);
}

TEST(PrintProcedureTest, EveryPageSelectsItsFontsAfreshAndEndsWithTheOldOne) {
    ScriptedHost host;
    RunPrintProcedure(pages(2), host);
    const FontDescription body = BodyPrintFont();
    const FontDescription title = TitlePrintFont();
    const FontDescription initial = PrintRecorder::initialFont();
    std::vector<std::pair<int, FontDescription>> selected;
    for (const PrintCall& call : host.printer->callsOf(K::SelectFont)) {
        selected.emplace_back(call.page, call.font);
    }
    // Page 1 needs no body selection because the one made before StartDoc still holds; page 2 must
    // select it again because page 1 ended by restoring the initial font.
    EXPECT_EQ(selected,
              (std::vector<std::pair<int, FontDescription>>{
                  {0, body}, {1, title}, {1, initial}, {2, body}, {2, title}, {2, initial}}));
    // The second page's texts are in the same fonts as the first page's.
    const std::vector<PrintCall> texts = host.printer->callsOf(K::TextOut);
    ASSERT_EQ(texts.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].font, texts[i + 3].font) << i;
        EXPECT_EQ(texts[i + 3].page, 2);
    }
}

TEST(PrintProcedureTest, APageInTheFontThePageBeforeEndedInSelectsItAgain) {
    // The device's own font comes back at the end of each page, so the body
    // font must be chosen anew even though the layout never leaves it.
    PrintLayout layout;
    layout.documentName = u"Doc";
    layout.bodyFont = BodyPrintFont();
    layout.pages = {{{}, {{100, -100, PrintFont::Body, u"one", {}}}},
                    {{}, {{100, -100, PrintFont::Body, u"two", {}}}}};
    ScriptedHost host;
    RunPrintProcedure(layout, host);
    const FontDescription body = BodyPrintFont();
    const FontDescription initial = PrintRecorder::initialFont();
    std::vector<std::pair<int, FontDescription>> selected;
    for (const PrintCall& call : host.printer->callsOf(K::SelectFont)) {
        selected.emplace_back(call.page, call.font);
    }
    // Page 0 is the selection before StartDoc, so only page 2 shows a body selection of its own.
    EXPECT_EQ(selected, (std::vector<std::pair<int, FontDescription>>{
                            {0, body}, {1, initial}, {2, body}, {2, initial}}));
    EXPECT_EQ(
        host.printer->callsOf(K::TextOut),
        (std::vector<PrintCall>{text(100, -100, u"one", body), text(100, -100, u"two", body, 2)}));
}

TEST(PrintProcedureTest, TextWithAFitWidthIsCutInItsOwnFontWhenPrinted) {
    ScriptedHost host;
    PrintLayout layout = twoFontPage();
    // 17 units a character in the body font, 22 in the title font.
    layout.pages[0].texts = {{110, -230, PrintFont::Body, u"abcdefghij", 100},
                             {110, -135, PrintFont::Title, u"abcdefghij", 100},
                             {110, -325, PrintFont::Body, u"abc", 100}};
    RunPrintProcedure(layout, host);
    const std::vector<PrintCall> texts = host.printer->callsOf(K::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    // The longest prefix within 100 is kept: 5 body characters take 85 and 6 would take 102,
    // giving abcde; 4 title characters take 88 and 5 would take 110, giving abcd; abc takes 51 and
    // stays whole.
    EXPECT_EQ(texts[0].text, u"abcde");
    EXPECT_EQ(texts[1].text, u"abcd");
    EXPECT_EQ(texts[2].text, u"abc");
    // Measured in the body font, then the title font, then the body font again.
    std::vector<int> heights;
    for (const PrintCall& call : host.printer->callsOf(K::TextWidth)) {
        // Runs of one height collapse, so the list shows each switch of the measuring font; 35 is
        // the body height and 45 the title height.
        if (heights.empty() || heights.back() != call.font.height) {
            heights.push_back(call.font.height);
        }
    }
    EXPECT_EQ(heights, (std::vector<int>{35, 45, 35}));
}

TEST(PrintProcedureTest, TitleTextWithoutATitleFontStaysInTheBodyFont) {
    ScriptedHost host;
    PrintLayout layout = twoFontPage();
    layout.bodyFont = BodyPrintFont(700);
    // With no title font, every text, the Title ones included, must come out in exactly this
    // weight-700 body font.
    layout.titleFont.reset();
    RunPrintProcedure(layout, host);
    for (const PrintCall& call : host.printer->callsOf(K::TextOut)) {
        EXPECT_EQ(call.font, BodyPrintFont(700)) << std::string(call.text.begin(), call.text.end());
    }
}

// Body is 35 high at weight 500 or the weight asked for, and title is 45 high at 700; all are
// upright and not underlined, with character set and pitch-and-family left 0.
TEST(PrintFontsTest, FontsAreTheDesignedCellHeightsWeightsAndFaces) {
    const struct {
        FontDescription font;
        int height;
        int weight;
        std::u16string face;
    } cases[] = {
        {BodyPrintFont(), 35, 500, u"Arial"},
        {BodyPrintFont(700), 35, 700, u"Arial"},
        {TitlePrintFont(), 45, 700, u"ArialTitle"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.font.height, c.height);
        EXPECT_EQ(c.font.weight, c.weight);
        EXPECT_EQ(c.font.face, c.face);
        EXPECT_FALSE(c.font.italic);
        EXPECT_FALSE(c.font.underline);
        EXPECT_EQ(c.font.charSet, 0);
        EXPECT_EQ(c.font.pitchAndFamily, 0);
    }
}

} // namespace tallivant::common
