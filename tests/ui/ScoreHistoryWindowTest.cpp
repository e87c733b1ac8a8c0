/*
 * Tests the score history window opened from the credit monitor page: its lines, axes, bands and
 * spoken description, its tooltips and key walking, the empty case, saving, printing, the goal box
 * and resizing. Each test starts the page on the four-reading sample log. openChart installs a
 * modal script, clicks the page's Chart button, and runs the test's checks while the window is
 * open. Expected ranges and words are computed from the page's scores with ScoreHistory,
 * FittedScoreRange and the text functions, rather than written out as numbers. File chooser and
 * print dialog scripts that a test sets are cleared in TearDown, so none carries into the next
 * test.
 */
#include "CreditMonitorFixture.h"

#include "core/NumberFormat.h"
#include "monitor/CScoreHistoryDialog.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/ScoreHistoryTemplate.h"
#include "monitor/logic/ScoreBands.h"
#include "monitor/logic/ScoreHistory.h"
#include "platform/FileChooser.h"
#include "platform/PrintDialog.h"
#include "tests/support/PrintRecorder.h"
#include "tests/ui/ScoreBureaus.h"

#include <QAbstractAxis>
#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace tallivant::ui {

namespace {

// Four readings from three bureaus and none from Trans Union, not in date order: the Experian one
// on 2008-01-02 is the earliest. Equifax goes from 650 to 690, so its later reading shows a change
// of +40.
ScoreCollection sampleLog() {
    return {
        Score(kEquifax, At(2008, 3, 5, 14, 30), u"Bank", 650),
        Score(kExperian, At(2008, 1, 2), u"Card", 700),
        Score(kEquifax, At(2009, 6, 1), u"Later", 690),
        Score(kFico, At(2010, 12, 31, 23, 59), u"Last", 720),
    };
}

// The lines of the bureaus, without the bands behind them and the goal.
std::vector<QLineSeries*> BureauLines(QChart& chart) {
    // Series that fail the cast to QLineSeries are skipped, and so is the goal line by its object
    // name. The rest keep the chart's order.
    std::vector<QLineSeries*> lines;
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (line != nullptr && series->objectName() != QStringLiteral("goal")) {
            lines.push_back(line);
        }
    }
    return lines;
}

class ScoreHistoryWindowTest : public CreditMonitorFixture {
protected:
    // The scripts are cleared before the fixture's own teardown runs.
    void TearDown() override {
        FileChooser::clearScript();
        PrintDialog::clearScript();
        CreditMonitorFixture::TearDown();
    }
    // Opens the chart from the page and hands the window to inspect.
    void openChart(const std::function<void(CScoreHistoryDialog&)>& inspect) {
        // Counts the windows the script saw, so a click that opens none, or more than one, fails
        // the assertion below.
        int opened = 0;
        // The script runs while the window is modal, so inspect sees it fully built and still
        // open.
        Dialog::setModalScript([&](Dialog& window) {
            ++opened;
            inspect(static_cast<CScoreHistoryDialog&>(window));
        });
        click(CredMonId::Chart);
        // Cleared before asserting, because a failed ASSERT returns from this helper and would
        // otherwise leave the script in place. That return only leaves openChart; the calling test
        // goes on.
        Dialog::clearModalScript();
        ASSERT_EQ(opened, 1);
    }
};

TEST_F(ScoreHistoryWindowTest, DrawsALinePerBureauShownOnAFittedAxisWithTheBandsBehind) {
    start(sampleLog());
    struct Case {
        int filter;
        QStringList bureaus;
        QStringList bands;
    };
    // Filter 0 shows every bureau that has readings, so Trans Union is missing. Filter 1 shows
    // Equifax alone, whose 650 and 690 cross only the fair and good bands.
    const Case cases[] = {
        {0, {u"Equifax"_qs, u"Experian"_qs, u"FICO"_qs}, {u"fair"_qs, u"good"_qs, u"very good"_qs}},
        {1, {u"Equifax"_qs}, {u"fair"_qs, u"good"_qs}},
    };
    // Shared by both cases, so the Equifax line drawn under filter 1 is compared with the pen it
    // had under filter 0.
    std::map<QString, QPen> looks;
    for (const Case& c : cases) {
        chooseFilter(c.filter);
        openChart([&](CScoreHistoryDialog& window) {
            ASSERT_NE(window.chartView(), nullptr);
            QChart* chart = window.chartView()->chart();
            QStringList names;
            for (QLineSeries* line : BureauLines(*chart)) {
                names << line->name();
                EXPECT_TRUE(line->pointsVisible());
                // A bureau keeps its colour and line style whatever the filter.
                const auto [kept, first] = looks.emplace(line->name(), line->pen());
                EXPECT_EQ(kept->second, line->pen()) << line->name().toStdString();
            }
            EXPECT_EQ(names, c.bureaus);
            // The axis fits the readings; the bands it crosses are named at the right.
            auto* score = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
            ASSERT_NE(score, nullptr);
            // Recomputed with no goal, the state the window opens in here.
            const ScoreAxisRange range =
                FittedScoreRange(ScoreHistory(page().scores(), c.filter), std::nullopt);
            EXPECT_EQ(score->min(), range.low);
            EXPECT_EQ(score->max(), range.high);
            auto* bands = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(1));
            ASSERT_NE(bands, nullptr);
            EXPECT_EQ(bands->categoriesLabels(), c.bands);
            // Ticked on the first day of a month or year.
            auto* time = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
            ASSERT_NE(time, nullptr);
            EXPECT_FALSE(time->categoriesLabels().isEmpty());
            // endValue gives each category's tick as milliseconds since the epoch, so every tick
            // must fall at midnight on day 1.
            for (const QString& label : time->categoriesLabels()) {
                const QDateTime tick =
                    QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time->endValue(label)));
                EXPECT_EQ(tick.time(), QTime(0, 0)) << label.toStdString();
                EXPECT_EQ(tick.date().day(), 1) << label.toStdString();
            }
            // Filter 0 spans the Experian reading (2008-01-02) to the FICO one (2010-12-31 23:59).
            // Filter 1 spans the two Equifax readings (2008-03-05 14:30 to 2009-06-01). The axis
            // must reach strictly past both ends.
            const QDateTime first = c.filter == 0 ? QDateTime(QDate(2008, 1, 2), QTime(0, 0))
                                                  : QDateTime(QDate(2008, 3, 5), QTime(14, 30));
            const QDateTime last = c.filter == 0 ? QDateTime(QDate(2010, 12, 31), QTime(23, 59))
                                                 : QDateTime(QDate(2009, 6, 1), QTime(0, 0));
            EXPECT_LT(time->min(), first.toMSecsSinceEpoch());
            EXPECT_GT(time->max(), last.toMSecsSinceEpoch());
            // A screen reader hears the chart in words.
            const std::vector<BureauSeries> shown = ScoreHistory(page().scores(), c.filter);
            // The description is the history text and the bands text, joined by one newline.
            EXPECT_EQ(window.chartView()->accessibleDescription().toStdU16String(),
                      ScoreHistoryText(shown) + u"\n" + ScoreBandsText(shown, std::nullopt));
            // The window opens on the chart, Tab goes on to the buttons, and a
            // screen reader announces it as a chart.
            window.show();
            QApplication::setActiveWindow(&window);
            // Focus starts on the chart view. Tab from there goes to Save Image, the first button.
            window.focusFirstOrLast();
            EXPECT_EQ(QApplication::focusWidget(), window.chartView());
            QTest::keyClick(window.chartView(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), window.item(ScoreHistoryId::SaveImage));
            QAccessibleInterface* spoken =
                QAccessible::queryAccessibleInterface(window.chartView());
            ASSERT_NE(spoken, nullptr);
            EXPECT_EQ(spoken->role(), QAccessible::Chart);
            EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Score history chart"));
        });
    }
}

// Checks the tooltip for a hovered reading, then that the tooltip goes away when the pointer
// leaves.
TEST_F(ScoreHistoryWindowTest, PointingAtAReadingTellsItsDateBureauScoreChangeAndName) {
    start(sampleLog());
    openChart([&](CScoreHistoryDialog& window) {
        window.show();
        // Equifax comes first among the lines, so index 0 is its line and point 1 is its 2009
        // reading of 690.
        QLineSeries* equifax = BureauLines(*window.chartView()->chart()).at(0);
        ASSERT_NE(equifax, nullptr);
        // The toolkit reports a point near the mark, not exactly on it.
        const QPointF later = equifax->at(1);
        // The hover lands one hour and two points off the mark, yet the tooltip must name that
        // reading. The date reads day first (01/06/2009 is 1 June). The change is 690 - 650 = +40.
        emit equifax->hovered(later + QPointF(3600 * 1000, 2), true);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Date: 01/06/2009\nBureau: Equifax\nScore: "
                                                   "690\nChange: +40\nName: Later"));
        emit equifax->hovered(later, false);
        // Leaving the mark hides the tooltip, given up to 2000 ms.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    });
}

TEST_F(ScoreHistoryWindowTest, AnEmptyLogOrFilterSaysSoInsteadOfAChart) {
    start(sampleLog());
    // Filter 3 is Trans Union, which has no readings. With no chart view, the chart's place holds
    // the no-history text, and Save Image and Print are disabled.
    chooseFilter(3); // Trans Union: no readings
    openChart([&](CScoreHistoryDialog& window) {
        EXPECT_EQ(window.chartView(), nullptr);
        EXPECT_EQ(window.itemText(ScoreHistoryId::Chart), kNoScoreHistory);
        EXPECT_FALSE(window.item(ScoreHistoryId::SaveImage)->isEnabled());
        EXPECT_FALSE(window.item(ScoreHistoryId::Print)->isEnabled());
    });
}

TEST_F(ScoreHistoryWindowTest, SavesTheImageInTheFormatTheNameAsksFor) {
    start(sampleLog());
    struct Case {
        std::string chosen;
        std::string written;
        QByteArray start;
    };
    // The name's extension picks the format, in either case ("chart.PDF" still gives a PDF). A
    // name with no extension gets ".png" added. The start bytes are each format's signature.
    const Case cases[] = {
        {"chart.png", "chart.png", "\x89PNG"},
        {"chart.PDF", "chart.PDF", "%PDF"},
        {"chart.svg", "chart.svg", "<?xml"},
        {"chart", "chart.png", "\x89PNG"},
    };
    for (const Case& c : cases) {
        // Each case scripts the chooser again with its own name before the chart is opened.
        FileChooser::setScript([&](const FileChooser::Request& request) {
            EXPECT_TRUE(request.forSaving);
            return std::optional<std::u16string>(
                QString::fromStdString(path(c.chosen)).toStdU16String());
        });
        openChart([&](CScoreHistoryDialog& window) {
            window.sendCommand(ScoreHistoryId::SaveImage, Notification::Clicked);
        });
        QFile file(QString::fromStdString(path(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.start)) << c.written;
        // For PNG output, the width must be over 1000 pixels and the centre pixel must differ from
        // a default-constructed QColor.
        if (c.start == "\x89PNG") {
            // Drawn at twice the window's size, and not blank.
            const QImage image = QImage::fromData(bytes, "PNG");
            EXPECT_GT(image.width(), 1000);
            EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 2), QColor());
        }
    }
    // No message may appear across all four saves.
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreHistoryWindowTest, PrintsTheChartFittedToThePaper) {
    start(sampleLog());
    // The recorder stands as the printer device and keeps every call made to it.
    auto recorder = std::make_shared<PrintRecorder>();
    PrintDialog::setScript([&] { return PrintDialogChoice::device(recorder); });
    openChart([&](CScoreHistoryDialog& window) {
        window.sendCommand(ScoreHistoryId::Print, Notification::Clicked);
    });
    // Exactly one document, titled "Score History", with exactly one page.
    const std::vector<PrintCall> docs = recorder->callsOf(PrintCallKind::StartDoc);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].text, u"Score History");
    EXPECT_EQ(recorder->callsOf(PrintCallKind::StartPage).size(), 1u);
    std::vector<std::u16string> texts;
    for (const PrintCall& call : recorder->callsOf(PrintCallKind::TextOut)) {
        texts.push_back(call.text);
    }
    // The key names the bureaus charted, and the axis its ends, fitted to the
    // readings as the window's is.
    const ScoreAxisRange range = FittedScoreRange(ScoreHistory(sampleLog(), 0), std::nullopt);
    // The fitted range must differ from 300..900, so finding its ends in the printed text shows
    // the fitting and not the full scale.
    EXPECT_NE(range, (ScoreAxisRange{300, 900}));
    for (const std::u16string& expected :
         {std::u16string(u"Equifax"), std::u16string(u"Experian"), std::u16string(u"FICO"),
          FormatInt(range.low), FormatInt(range.high)}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
    }
    // A bureau without readings is left out of the key.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"Trans Union"), texts.end());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreHistoryWindowTest, EnterPressesTheFocusedButtonInsteadOfClosingTheWindow) {
    start(sampleLog());
    auto recorder = std::make_shared<PrintRecorder>();
    int printDialogs = 0;
    // Counts how often the print dialog is asked for, so each Enter can be shown to press Print.
    PrintDialog::setScript([&] {
        ++printDialogs;
        return PrintDialogChoice::device(recorder);
    });
    openChart([&](CScoreHistoryDialog& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        QWidget* print = window.item(ScoreHistoryId::Print);
        print->setFocus();
        QTest::keyClick(print, Qt::Key_Return);
        // Return and the keypad's Enter each press the focused Print button. The window stays open
        // between them.
        QTest::keyClick(print, Qt::Key_Enter, Qt::KeypadModifier);
        window.hide();
    });
    // Each Enter pressed Print.
    EXPECT_EQ(printDialogs, 2);
    // Two dialogs and two documents: one for each key.
    EXPECT_EQ(recorder->callsOf(PrintCallKind::StartDoc).size(), 2u);
    EXPECT_TRUE(messages.empty());
}

// Prints to a PDF file and reads the page size and the page count back from the raw PDF text.
TEST_F(ScoreHistoryWindowTest, OffersThePaperAcrossAndPrintsOnIt) {
    start(sampleLog());
    const QString pdf = QString::fromStdString(path("chart.pdf"));
    PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
    openChart([&](CScoreHistoryDialog& window) {
        window.sendCommand(ScoreHistoryId::Print, Notification::Clicked);
    });
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(text);
    ASSERT_TRUE(box.hasMatch());
    // A MediaBox wider than it is tall means the page runs across.
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    // "/Type /Page" followed by a newline, a carriage return or a space counts page objects but
    // not "/Type /Pages". Exactly one page is expected.
    EXPECT_EQ(text.count(QStringLiteral("/Type /Page\n")) +
                  text.count(QStringLiteral("/Type /Page\r")) +
                  text.count(QStringLiteral("/Type /Page ")),
              1);
    EXPECT_TRUE(messages.empty());
}

// The goal typed into its box is drawn as a line, named in the words, kept in
// settings.json beside the log with what else that file holds, and comes back
// with the window; a goal out of range is refused in place.
TEST_F(ScoreHistoryWindowTest, TheGoalIsDrawnToldAndKeptInTheSettingsFile) {
    start(sampleLog());
    {
        // Another key is written first, to show that saving the goal keeps what the file already
        // holds.
        std::ofstream kept(path("settings.json"));
        kept << R"({"yourDetails": {"name": "Ann"}})";
    }
    openChart([&](CScoreHistoryDialog& window) {
        EXPECT_EQ(window.goal(), std::nullopt);
        // 950 is above the scale and 299 below it. Each is refused with kGoalScoreRefused and
        // leaves the goal unset.
        for (const char16_t* refused : {u"950", u"299"}) {
            window.setItemText(ScoreHistoryId::Goal, refused);
            window.item(ScoreHistoryId::Goal)->setFocus();
            window.sendCommand(IDOK, Notification::Clicked);
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back().text, kGoalScoreRefused);
            EXPECT_EQ(window.goal(), std::nullopt);
        }
        // Typed and ended by Enter, which also presses OK: told once.
        messages.clear();
        window.show();
        QApplication::setActiveWindow(&window);
        QWidget* box = window.item(ScoreHistoryId::Goal);
        // Emptied first, because the box still holds the refused 299.
        window.setItemText(ScoreHistoryId::Goal, u"");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("950"));
        QTest::keyClick(box, Qt::Key_Return);
        // Moving focus away after Enter must not raise a second refusal: exactly one message is
        // expected.
        window.item(ScoreHistoryId::Print)->setFocus();
        EXPECT_EQ(messages.size(), 1u);
        window.hide();
        messages.clear();
        // 720 is accepted. The goal line is drawn at y = 720 and named "Goal 720".
        window.setItemText(ScoreHistoryId::Goal, u"720");
        window.item(ScoreHistoryId::Goal)->setFocus();
        window.sendCommand(IDOK, Notification::Clicked);
        EXPECT_EQ(window.goal(), 720);
        QChart* chart = window.chartView()->chart();
        const QList<QAbstractSeries*> all = chart->series();
        const auto goal = std::find_if(all.begin(), all.end(), [](QAbstractSeries* series) {
            return series->objectName() == QStringLiteral("goal");
        });
        ASSERT_NE(goal, all.end());
        EXPECT_EQ(static_cast<QLineSeries*>(*goal)->at(0).y(), 720);
        EXPECT_EQ((*goal)->name(), QStringLiteral("Goal 720"));
        // Equifax's latest reading is 690, in the good band and 720 - 690 = 30 points short of the
        // goal.
        EXPECT_TRUE(window.chartView()->accessibleDescription().contains(
            QStringLiteral("Equifax: latest 690, good; 30 points to the goal.")));
    });
    // Empty again, since the list was cleared after the refusals.
    EXPECT_TRUE(messages.empty());
    std::ifstream saved(path("settings.json"));
    const std::string text((std::istreambuf_iterator<char>(saved)),
                           std::istreambuf_iterator<char>());
    // The goal is written as goalScore, and the name written before the window opened is still
    // there.
    EXPECT_NE(text.find("\"goalScore\": 720"), std::string::npos);
    EXPECT_NE(text.find("\"name\": \"Ann\""), std::string::npos);
    // Reopening brings back both the goal and the box's text.
    openChart([&](CScoreHistoryDialog& window) {
        EXPECT_EQ(window.goal(), 720);
        EXPECT_EQ(window.itemText(ScoreHistoryId::Goal), u"720");
        // An empty box takes the goal away.
        window.setItemText(ScoreHistoryId::Goal, u"");
        window.item(ScoreHistoryId::Goal)->setFocus();
        window.sendCommand(IDOK, Notification::Clicked);
        EXPECT_EQ(window.goal(), std::nullopt);
    });
    // A third opening shows that emptying the box removed the kept goal as well.
    openChart([&](CScoreHistoryDialog& window) { EXPECT_EQ(window.goal(), std::nullopt); });
}

// The arrow keys walk the marks and tell each as pointing does; the window
// grows with its chart, the buttons staying at their edges.
TEST_F(ScoreHistoryWindowTest, TheKeysWalkTheMarksAndTheWindowGrowsWithItsChart) {
    start(sampleLog());
    openChart([&](CScoreHistoryDialog& window) {
        window.show();
        ChartView* view = window.chartView();
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_EQ(view->currentLine(), 0);
        EXPECT_EQ(view->currentPoint(), 0);
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_EQ(view->currentPoint(), 1);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Date: 01/06/2009\nBureau: Equifax\nScore: "
                                                   "690\nChange: +40\nName: Later"));
        // Down moves to the next line, Experian. Lines keep the chart's order: Equifax, Experian,
        // FICO.
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(view->currentLine(), 1);
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Bureau: Experian")));
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down); // past the last line: stays
        EXPECT_EQ(view->currentLine(), 2);
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Score: 720")));

        const QSize before = window.size();
        const QRect chart = view->geometry();
        const QRect close = window.item(ScoreHistoryId::Close)->geometry();
        const QRect save = window.item(ScoreHistoryId::SaveImage)->geometry();
        // Grown by 200 by 100: the chart takes all of it, Close moves right and down with the
        // corner, and Save Image moves down only.
        window.resize(before + QSize(200, 100));
        EXPECT_EQ(view->geometry(), chart.adjusted(0, 0, 200, 100));
        EXPECT_EQ(window.item(ScoreHistoryId::Close)->geometry(), close.translated(200, 100));
        EXPECT_EQ(window.item(ScoreHistoryId::SaveImage)->geometry(), save.translated(0, 100));
        // Never smaller than it was made.
        EXPECT_EQ(window.minimumSize(), before);
        window.hide();
    });
}

} // namespace

} // namespace tallivant::ui
