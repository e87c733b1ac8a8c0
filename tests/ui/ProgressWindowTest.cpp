/*
 * Opens the progress window from the creditor log page and checks its chart lines, spoken
 * description, keyboard tooltips, printout and image export, and its state before any balance has
 * been recorded. Test files are written into the fixture's folder before startProgram, which reads
 * them. open installs a modal script, clicks Progress..., processes events and clears the script
 * again; the script runs on the window while it is open. lines and amounts read the chart's series
 * back as names, pens and y values.
 */
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanSettings.h"
#include "platform/ChartView.h"
#include "platform/PrintDialog.h"
#include "progress/CProgressDialog.h"
#include "progress/ProgressTemplate.h"
#include "progress/logic/BalanceHistory.h"
#include "tests/support/PrintRecorder.h"
#include "tests/support/ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {

class ProgressWindowTest : public ProgramFixture {
protected:
    // Truncates any earlier file. The assertion can only return from this void helper.
    void write(const char* name, const std::string& text) {
        QFile out(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.data(), static_cast<qint64>(text.size()));
    }
    // Presses Progress... and runs script on the window; false when none opened.
    bool open(const std::function<void(CProgressDialog&)>& script) {
        bool opened = false;
        // The script treats any modal window that opens as a CProgressDialog.
        Dialog::setModalScript([&](Dialog& window) {
            opened = true;
            script(static_cast<CProgressDialog&>(window));
        });
        host().page(Page::CreditorLog).itemAs<QPushButton>(CreditorLogId::Progress)->click();
        QApplication::processEvents();
        Dialog::clearModalScript();
        return opened;
    }
    static std::vector<QLineSeries*> lines(const CProgressDialog& window) {
        std::vector<QLineSeries*> shown;
        for (QAbstractSeries* series : window.chartView()->chart()->series()) {
            // A series that is not a line series is pushed as null.
            shown.push_back(qobject_cast<QLineSeries*>(series));
        }
        return shown;
    }
    // The y values, in dollars, in the order the points were added.
    static std::vector<qreal> amounts(const QLineSeries* line) {
        std::vector<qreal> values;
        for (int i = 0; i < line->count(); ++i) {
            values.push_back(line->at(i).y());
        }
        return values;
    }
};

// Worked by hand: $2,000.00 owed on 10 January, $1,200.00 on 10 March is
// $800.00 paid, 40.0 % of the first total. The plan pays $400.00 a month
// at no interest from next month: $800.00, $400.00, then nothing owed after
// its third month.
TEST_F(ProgressWindowTest, ShowsTheTotalThePlanAndEachCreditorInLinesAndWords) {
    // The log's amounts, 900 and 300, match the last recorded balances.
    write("creditor.sav", [] {
        const auto bytes = CreditorFile::Bytes({{u"Visa", u"", u"", 900}, {u"Car", u"", u"", 300}});
        return std::string(bytes.begin(), bytes.end());
    }());
    // February records only Visa, so the total for 10 February keeps Car's $500.00: 1200 + 500 =
    // 1700.
    write(kBalanceHistoryFileName, R"({"version": 1, "entries": [
        {"date": "2026-01-10", "name": "Visa", "account": "", "owedCents": 150000},
        {"date": "2026-01-10", "name": "Car", "account": "", "owedCents": 50000},
        {"date": "2026-02-10", "name": "Visa", "account": "", "owedCents": 120000},
        {"date": "2026-03-10", "name": "Car", "account": "", "owedCents": 30000},
        {"date": "2026-03-10", "name": "Visa", "account": "", "owedCents": 90000}]})");
    write(kPlanFileName,
          PlanSettingsJson({40000, {{u"Visa", u"", 0, 10000}, {u"Car", u"", 0, 5000}}}));
    startProgram(Page::CreditorLog);
    // Read after start-up; the plan's end is three months on from this month.
    const QDate today = QDate::currentDate();
    const std::u16string paidOff = u"Paid off since 10 January 2026: $800.00 (40.0%).";
    const std::u16string words =
        u"Total owed, 3 days recorded: from $2,000.00 on 10 January 2026 to $1,200.00 on 10 "
        u"March 2026.\n" +
        paidOff + u"\nPlan (highest rate first, $400.00 a month): from $1,200.00 today to " +
        u"nothing owed by " + LongMonthText(CalendarMonth(today.year(), today.month()) + 3) + u".";
    const std::u16string eachCreditor =
        u"\nVisa: from $1,500.00 on 10 January 2026 to $900.00 on 10 March 2026."
        u"\nCar: from $500.00 on 10 January 2026 to $300.00 on 10 March 2026.";

    ASSERT_TRUE(open([&](CProgressDialog& window) {
        ChartView* view = window.chartView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name),
                  QStringLiteral("Progress"));
        // The chart's accessible description is the whole summary, line for line.
        EXPECT_EQ(view->accessibleDescription().toStdU16String(), words);
        EXPECT_EQ(window.itemText(ProgressId::PaidOff), paidOff);

        std::vector<QLineSeries*> shown = lines(window);
        ASSERT_EQ(shown.size(), 2U);
        EXPECT_EQ(shown[0]->name(), QStringLiteral("Total owed"));
        EXPECT_EQ(amounts(shown[0]), (std::vector<qreal>{2000, 1700, 1200}));
        EXPECT_EQ(shown[1]->name(), QStringLiteral("Plan"));
        // Starting at $1,200.00, the plan has four points.
        EXPECT_EQ(amounts(shown[1]), (std::vector<qreal>{1200, 800, 400, 0}));
        // In grey the plan is told from what happened by its dashes alone.
        EXPECT_EQ(shown[0]->pen().style(), Qt::SolidLine);
        EXPECT_EQ(shown[1]->pen().style(), Qt::DashLine);
        EXPECT_EQ(shown[0]->color(), shown[1]->color());

        // Each creditor on request, with a look of its own that it keeps.
        window.eachCreditorBox()->setChecked(true);
        EXPECT_EQ(view->accessibleDescription().toStdU16String(), words + eachCreditor);
        shown = lines(window);
        ASSERT_EQ(shown.size(), 4U);
        EXPECT_EQ(shown[2]->name(), QStringLiteral("Visa"));
        EXPECT_EQ(amounts(shown[2]), (std::vector<qreal>{1500, 1200, 900}));
        EXPECT_EQ(shown[3]->name(), QStringLiteral("Car"));
        // Car has only two points, because it was not recorded in February.
        EXPECT_EQ(amounts(shown[3]), (std::vector<qreal>{500, 300}));
        EXPECT_NE(shown[2]->pen().style(), shown[3]->pen().style());
        EXPECT_NE(shown[2]->pen().style(), shown[0]->pen().style());
        // The Visa pen is kept to show that hiding and showing the creditors gives the same look
        // again.
        const QPen visa = shown[2]->pen();
        window.eachCreditorBox()->setChecked(false);
        EXPECT_EQ(lines(window).size(), 2U);
        window.eachCreditorBox()->setChecked(true);
        EXPECT_EQ(lines(window)[2]->pen(), visa);

        // The keys walk the marks and tell each.
        window.show();
        QApplication::setActiveWindow(&window);
        view->setFocus();
        // The first Right lands on the first mark and the second on 10 February's $1,700.00.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Total owed\n10 February 2026\n$1,700.00"));
        // Tab leaves the chart for the next control, the each-creditor box.
        QTest::keyClick(view, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window.eachCreditorBox());

        // Printed: the words below the chart as shown.
        auto printer = std::make_shared<PrintRecorder>();
        PrintDialog::setScript([&] { return PrintDialogChoice::device(printer); });
        window.sendCommand(ProgressId::Print, Notification::Clicked);
        PrintDialog::clearScript();
        std::u16string printed;
        for (const PrintCall& call : printer->callsOf(PrintCallKind::TextOut)) {
            printed += call.text + u"\n";
        }
        // The full description, creditors included, must appear as consecutive printed lines.
        EXPECT_NE(printed.find(words + eachCreditor + u"\n"), std::u16string::npos);
        // A PNG file starts with one byte and then the letters PNG.
        EXPECT_EQ(window.imageBytes(u"progress.png").substr(1, 3), "PNG");
    }));
}

TEST_F(ProgressWindowTest, BeforeAnyChangeItSaysHowTheHistoryStarts) {
    // No balance history file is written, so the window opens with nothing to chart.
    startProgram(Page::CreditorLog);
    ASSERT_TRUE(open([&](CProgressDialog& window) {
        // No chart is made; the chart's place holds the no-history text under the same spoken
        // name.
        EXPECT_EQ(window.chartView(), nullptr);
        EXPECT_EQ(window.itemText(ProgressId::Chart), kNoBalanceHistory);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.item(ProgressId::Chart))
                      ->text(QAccessible::Name),
                  QStringLiteral("Progress"));
        EXPECT_EQ(window.itemText(ProgressId::PaidOff), u"");
        EXPECT_FALSE(window.eachCreditorBox()->isEnabled());
        EXPECT_FALSE(window.item(ProgressId::SaveImage)->isEnabled());
        EXPECT_FALSE(window.item(ProgressId::Print)->isEnabled());
    }));
    EXPECT_TRUE(messages.empty());
}

} // namespace

} // namespace tallivant::ui
