/*
 * Prints the Credit Monitor list to a recording device that measures text at 18 units a character.
 * This makes the place where text is cut predictable. expectTable splits the recorded calls at
 * each StartPage and checks each page against the table geometry: rules, headings and up to 26 cut
 * rows. The rows expected are the list's own rows, so filtering and sorting carry through. One
 * test prints through Qt's PDF backend and reads the words back in millimetres.
 */
#include "CreditMonitorFixture.h"

#include "common/logic/PrintFonts.h"
#include "monitor/CredMonTemplate.h"
#include "platform/PrintDialog.h"
#include "platform/ReportList.h"
#include "tests/support/PdfWords.h"
#include "tests/support/PrintRecorder.h"
#include "tests/ui/ScoreBureaus.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {

// A log of n readings a day apart, every fifth from FICO; each name says
// which reading it is.
ScoreCollection readings(int n) {
    ScoreCollection log;
    for (int i = 0; i < n; ++i) {
        const QDate day = QDate(2008, 1, 1).addDays(i);
        // i % 5 == 4 picks readings 4, 9, 14 and so on, so n readings hold n / 5 (rounded down)
        // FICO entries. Scores are 600 + i, so later readings score higher.
        log.push_back(Score(i % 5 == 4 ? kFico : kEquifax, At(day.year(), day.month(), day.day()),
                            u"Reading " + QString::number(i).toStdU16String(), 600 + i, 0,
                            u"line\r\nbreak and a goal of seven hundred by the end of the year"));
    }
    return log;
}

// x is where a column's text starts, 10 units right of its rule in kRuleXs. fitWidth stops 10
// units short of the next rule: for example 110 + 180 = 290, against the rule at 300.
struct Cell {
    int x;
    int fitWidth;
};
const Cell kCells[] = {{110, 180}, {310, 380}, {710, 180}, {910, 180}, {1110, 180}, {1310, 480}};
// Seven vertical rules bound the six columns. The first and last also mark the ends of every
// horizontal rule.
const int kRuleXs[] = {100, 300, 700, 900, 1100, 1300, 1800};

// The Credit Monitor printing to a recording device whose text is measured
// at 18 units a character, so that cutting shows in a known place.
constexpr int kCharacterWidth = 18;

class PrintCreditMonitorTest : public CreditMonitorFixture {
protected:
    void SetUp() override {
        CreditMonitorFixture::SetUp();
        PrintDialog::setScript([this] {
            ++printDialogs;
            return PrintDialogChoice::device(printer);
        });
    }
    void TearDown() override {
        PrintDialog::clearScript();
        CreditMonitorFixture::TearDown();
    }
    void print() {
        // Each print gets a fresh recorder. At 18 units a character, a 180 column fits 10
        // characters, 380 fits 21 and 480 fits 26.
        printer =
            std::make_shared<PrintRecorder>([](std::u16string_view text, const FontDescription&) {
                return static_cast<int>(text.size()) * kCharacterWidth;
            });
        click(CredMonId::Print);
    }

    // The page's drawing calls, page by page, checked against the table's
    // geometry; each row's texts are the list's texts cut to their column.
    void expectTable(const std::vector<std::vector<std::u16string>>& shown) {
        const auto& calls = printer->calls();
        std::vector<std::vector<PrintCall>> pages;
        // Starts a new page at each StartPage. Measuring calls, and any call before the first
        // page, are dropped.
        for (const PrintCall& call : calls) {
            if (call.kind == PrintCallKind::StartPage) {
                pages.emplace_back();
            } else if (call.kind != PrintCallKind::TextWidth && !pages.empty()) {
                pages.back().push_back(call);
            }
        }
        // Pages are the ceiling of rows over 26: 26 rows give 1 page, 27 give 2.
        ASSERT_EQ(pages.size(), (shown.size() + 25) / 26);
        std::size_t row = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // Every page holds 26 rows except the last, which takes what is left.
            const int n = static_cast<int>(std::min<std::size_t>(26, shown.size() - 26 * p));
            std::vector<std::array<int, 4>> lines;
            std::vector<PrintCall> texts;
            for (std::size_t i = 0; i < pages[p].size(); ++i) {
                const PrintCall& call = pages[p][i];
                // Each rule is recorded as a MoveTo followed at once by its LineTo.
                if (call.kind == PrintCallKind::MoveTo) {
                    const PrintCall& to = pages[p].at(i + 1);
                    EXPECT_EQ(to.kind, PrintCallKind::LineTo);
                    lines.push_back({call.x, call.y, to.x, to.y});
                } else if (call.kind == PrintCallKind::TextOut) {
                    texts.push_back(call);
                }
            }
            // Top rule, vertical rules down to the rule under the last row,
            // the rule under the headings, a rule under every row.
            std::vector<std::array<int, 4>> rules = {{100, -100, 1800, -100}};
            for (int x : kRuleXs) {
                // Vertical rules reach the rule under the last row. With n = 1 that is -195 - 95 =
                // -290, the same as that row's rule, -230 - 60.
                rules.push_back({x, -100, x, -195 - 95 * n});
            }
            rules.push_back({100, -195, 1800, -195});
            for (int r = 0; r < n; ++r) {
                const int y = -230 - 95 * r - 60;
                rules.push_back({100, y, 1800, y});
            }
            EXPECT_EQ(lines, rules) << "page " << p;

            // Six headings, then six cells for each row.
            ASSERT_EQ(texts.size(), 6u * (n + 1)) << "page " << p;
            const char16_t* headings[] = {u"Date",  u"Name",     u"Bureau",
                                          u"Score", u"Progress", u"Notes/Goals"};
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(texts[k].text, headings[k]);
                EXPECT_EQ(texts[k].x, kCells[k].x);
                EXPECT_EQ(texts[k].y, -135);
                EXPECT_EQ(texts[k].font, TitlePrintFont());
            }
            for (int r = 0; r < n; ++r, ++row) {
                for (int k = 0; k < 6; ++k) {
                    const PrintCall& text = texts[6 + 6 * r + k];
                    const std::u16string& cell = shown[row][k];
                    // The cut keeps as many whole characters as fit. For example, 180 / 18 = 10,
                    // so the 10-character date prints whole.
                    const auto fits =
                        static_cast<std::size_t>(kCells[k].fitWidth / kCharacterWidth);
                    EXPECT_EQ(text.text, cell.substr(0, fits)) << "row " << row;
                    EXPECT_EQ(text.x, kCells[k].x);
                    EXPECT_EQ(text.y, -230 - 95 * r);
                    EXPECT_EQ(text.font, BodyPrintFont());
                }
            }
        }
        // row runs across all pages, so this shows every shown row was printed exactly once.
        EXPECT_EQ(row, shown.size());
    }

    std::shared_ptr<PrintRecorder> printer;
    int printDialogs = 0;
};
} // namespace

TEST_F(PrintCreditMonitorTest, PrintsTheRowsShownTwentySixAPage) {
    for (int n : {1, 26, 27}) {
        // Removes any monitor.sav left in the folder by the previous round before start runs.
        QDir(folder.path()).remove(QStringLiteral("monitor.sav"));
        start(readings(n));
        print();
        SCOPED_TRACE(n);
        EXPECT_EQ(printer->callsOf(PrintCallKind::StartDoc).at(0).text, u"CredMon");
        EXPECT_EQ(printer->callsOf(PrintCallKind::EndDoc).size(), 1u);
        expectTable(rows());
        EXPECT_EQ(printer->currentFont(), PrintRecorder::initialFont());
    }
    // The rows read back from the list: dates as shown, notes on one line and
    // cut to their column.
    const auto texts = printer->callsOf(PrintCallKind::TextOut);
    EXPECT_EQ(texts[6].text, u"01/01/2008");
    EXPECT_EQ(texts[11].text, u"line break and a goal of s");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintCreditMonitorTest, PrintsOnlyTheFilteredRowsInTheOrderShown) {
    start(readings(40));
    // The FICO filter leaves readings 4, 9, ... 39: eight of forty.
    chooseFilter(1 + kFico);
    clickHeader(3); // by score
    clickHeader(3); // descending
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 8u);
    print();
    expectTable(shown);
    // Descending by score puts Reading 39 (score 639) first. Index 7 is its name cell.
    EXPECT_EQ(printer->callsOf(PrintCallKind::TextOut)[6 + 1].text, u"Reading 39");
}

TEST_F(PrintCreditMonitorTest, AnEmptyListPrintsNothing) {
    // Readings 0 to 2 include no FICO entry, so the FICO filter hides all of them.
    start(readings(3));
    // Also when the filter hides every entry.
    for (int filter : {1 + kFico, 0}) {
        // The second round closes the host and starts again with no save file, so the list itself
        // is empty.
        if (filter == 0) {
            host().close();
            QDir(folder.path()).remove(QStringLiteral("monitor.sav"));
            start();
        } else {
            chooseFilter(filter);
        }
        messages.clear();
        print();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, u"No items to print");
        EXPECT_EQ(messages[0].caption, u"Tallivant");
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(printer->calls().empty());
    }
    // Neither round reached the print dialog: the message is shown and nothing is sent to the
    // device.
    EXPECT_EQ(printDialogs, 0);
}

namespace {} // namespace

// Once through the real printing backend: the PDF printer, read back.
TEST_F(PrintCreditMonitorTest, ThePdfHoldsTheTableAtItsMillimetrePositions) {
    // The PDF is read back with the pdftotext tool, so the test needs it on the path.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    const QString pdf = folder.filePath(QStringLiteral("CredMon.pdf"));
    PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
    ScoreCollection log = readings(27);
    // This name is far wider than the Name column, whose text runs from 31 mm to 69 mm.
    log[0].name = u"A name far too long for its column of thirty-eight millimetres";
    start(log);
    click(CredMonId::Print);
    EXPECT_TRUE(messages.empty());

    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    // The printable area's corner in points. Subtracting it and scaling by kMillimetresPerPoint
    // gives millimetres that match the layout's tenths, so 1110 becomes 111 mm.
    const QRectF printable = reference.pageLayout().paintRectPoints().toRectF();
    auto millimetres = [&](const PdfWord& word) {
        return std::pair((word.left - printable.left()) * kMillimetresPerPoint,
                         (word.top - printable.top()) * kMillimetresPerPoint);
    };

    const std::vector<PdfWord> words = PdfWords(pdf).words();
    std::map<QString, std::vector<PdfWord>> byText;
    for (const PdfWord& word : words) {
        byText[word.text].push_back(word);
    }
    // Headings on both pages, 13.5 mm down, each 1 mm right of its rule.
    ASSERT_EQ(byText[QStringLiteral("Progress")].size(), 2u);
    for (const PdfWord& heading : byText[QStringLiteral("Progress")]) {
        EXPECT_NEAR(millimetres(heading).first, 111.0, 0.3);
        EXPECT_NEAR(millimetres(heading).second, 13.5, 0.3);
    }
    EXPECT_EQ(byText[QStringLiteral("Notes/Goals")][1].page, 2);
    // The first row 23 mm down, the 26th 23 + 25 x 9.5 mm, the 27th on page 2.
    const PdfWord& first = byText[QStringLiteral("01/01/2008")].at(0);
    EXPECT_NEAR(millimetres(first).first, 11.0, 0.3);
    EXPECT_NEAR(millimetres(first).second, 23.0, 0.3);
    const PdfWord& last = byText[QStringLiteral("26/01/2008")].at(0);
    EXPECT_EQ(last.page, 1);
    // Row 26 is 230 + 25 x 95 = 2605 units down, which is 260.5 mm.
    EXPECT_NEAR(millimetres(last).second, 23.0 + 25 * 9.5, 0.3);
    const PdfWord& overflow = byText[QStringLiteral("27/01/2008")].at(0);
    EXPECT_EQ(overflow.page, 2);
    EXPECT_NEAR(millimetres(overflow).second, 23.0, 0.3);
    // The long name is cut inside its column: nothing of it reaches the next one.
    EXPECT_TRUE(byText.count(QStringLiteral("thirty-eight")) == 0);
    EXPECT_EQ(byText[QStringLiteral("far")].size(), 1u);
    // Any first-row word between 31 and 70 mm must come from the kept start of the name.
    for (const PdfWord& word : words) {
        if (word.page == 1 && std::abs(word.top - first.top) < 1 && millimetres(word).first > 31 &&
            millimetres(word).first < 70) {
            EXPECT_TRUE(QStringLiteral("A name far too long for its column of").contains(word.text))
                << word.text.toStdString();
        }
    }
}

} // namespace tallivant::ui
