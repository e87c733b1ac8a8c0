/*
 * Prints the debt plan, its schedule, the score history chart, utilization, progress and the
 * dispute tracker to real PDF files through Qt's printer, on each of four papers, and reads the
 * words back to check them. PrintedOn scripts the print dialog so that the press it is given gets
 * a PDF QPrinter set to the paper, notes that page's printable rectangle, then clears the script
 * and reads the file. The test builds every window's data first: the plan saved to a temporary
 * folder, a goal score in settings.json, three bureau series, six months of balances and thirty
 * saved disputes. Only then does it loop over the papers. Message boxes are answered OK and
 * collected, and none may appear.
 */
#include "common/logic/SettingsFile.h"
#include "core/LocalTime.h"
#include "disputes/CDisputeTrackerWindow.h"
#include "disputes/logic/DisputeFile.h"
#include "monitor/CScoreHistoryDialog.h"
#include "monitor/ScoreHistoryTemplate.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/DebtPlanTemplate.h"
#include "plan/logic/CreditorPlan.h"
#include "plan/logic/PlanCalendar.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintDialog.h"
#include "platform/QtPrintDevice.h"
#include "progress/CProgressDialog.h"
#include "progress/ProgressTemplate.h"
#include "progress/logic/ProgressChart.h"
#include "tests/support/PdfWords.h"
#include "tests/support/TempDirectory.h"
#include "tests/ui/StubHost.h"
#include "utilization/CUtilizationDialog.h"
#include "utilization/UtilizationTemplate.h"
#include "utilization/logic/Utilization.h"

#include <QCheckBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
// Two page sizes times two orientations; the name labels failures through SCOPED_TRACE.
const struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
} kPapers[] = {{"A4 upright", QPageSize::A4, QPageLayout::Portrait},
               {"A4 across", QPageSize::A4, QPageLayout::Landscape},
               {"Letter upright", QPageSize::Letter, QPageLayout::Portrait},
               {"Letter across", QPageSize::Letter, QPageLayout::Landscape}};

// Presses a Print button with Qt's PDF printer on the paper given chosen, and
// reads the words back with where they stand.
PdfWords PrintedOn(const std::function<void()>& press, const Paper& paper, const QString& pdf,
                   QRectF& printable) {
    // The script captures paper, pdf and printable by reference, so it is only valid while press
    // runs, which is why it is cleared right after.
    PrintDialog::setScript([&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(QPageSize(paper.size));
        printer->setPageOrientation(paper.orientation);
        // Printable area in points: the page less its margins for this size and orientation,
        // written only if the press really reaches the print dialog.
        printable = printer->pageLayout().paintRectPoints().toRectF();
        // The printer's ownership moves into the device, which is handed back as the dialog's
        // choice.
        return PrintDialogChoice::device(std::make_shared<QtPrintDevice>(std::move(printer)));
    });
    press();
    PrintDialog::clearScript();
    // The PDF is read as soon as press returns, so printing must have finished inside the press.
    return PdfWords(pdf);
}

// For windows whose Print is a command id, pressing means sending that id a Clicked notification.
PdfWords PrintedOn(Dialog& window, int button, const Paper& paper, const QString& pdf,
                   QRectF& printable) {
    return PrintedOn([&] { window.sendCommand(button, Notification::Clicked); }, paper, pdf,
                     printable);
}

// Bureaus 0 to 2, each with four points in months 1, 4, 7 and 10 of 2025 on day 10 plus the
// bureau. The score is 610 + 20 × bureau + 8 × month, so bureau 2 in October has 610 + 40 + 80 =
// 730. All scores lie from 618 to 730.
std::vector<BureauSeries> ThreeBureaus() {
    std::vector<BureauSeries> history;
    for (std::int32_t bureau = 0; bureau < 3; ++bureau) {
        BureauSeries& series = history.emplace_back();
        series.bureau = bureau;
        for (int month = 1; month <= 12; month += 3) {
            DateTime date;
            date.year = 2025;
            date.month = static_cast<std::uint16_t>(month);
            date.day = static_cast<std::uint16_t>(10 + bureau);
            const std::int32_t score = 610 + 20 * bureau + 8 * month;
            series.points.push_back({TimeValueOfDate(date), date, score, 8, u""});
        }
    }
    return history;
}
} // namespace

// The plan, its schedule, the score chart, utilization, progress and the
// dispute list printed to PDF on A4 and Letter, upright and across: no word
// passes the printable area, no two words overlap, and what the window shows
// prints whole.
TEST(PrintoutsOnPaperTest, ThePlanScheduleAndScoreChartFitEveryPaperWhole) {
    // The test stops here unless a pdftotext executable can be found on the path.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    TempDirectory folder;
    std::vector<MessageRequest> messages;
    // Every message box is recorded and answered OK so none waits for a user; the list must stay
    // empty to the end.
    MessageBoxes::setScript([&](const MessageRequest& request) {
        messages.push_back(request);
        return IDOK;
    });
    const CreditorCollection log = {{u"Visa", u"4000-1", u"", 2400},
                                    {u"Department store card", u"77-0001-9", u"", 650},
                                    {u"Car loan", u"C-12", u"", 9000},
                                    {u"Medical bill", u"M-3", u"", 400}};
    // The checks below expect "Monthly budget: $600.00" from this 60000.
    PlanSettings settings(60000, {{u"Visa", u"4000-1", 2299, 7500},
                                  {u"Department store card", u"77-0001-9", 2650, 2500},
                                  {u"Car loan", u"C-12", 690, 21000},
                                  {u"Medical bill", u"M-3", 0, 2500}});
    // Gives the "First month: January 2027" lines on both plan printouts.
    settings.firstMonth = CalendarMonth(2027, 1);
    CreditorPlan plan(folder.Path());
    // The plan is saved before the window that shows it is built.
    ASSERT_TRUE(plan.Save(settings).saved);
    CDebtPlanDialog window(log, plan);
    window.Create();
    {
        // The inner scope closes the stream, so the goal is on disk before SettingsFile loads it.
        std::ofstream goal(folder.File("settings.json"));
        goal << R"({"goalScore": 720})";
    }
    SettingsFile goalSettings(folder.Path());
    goalSettings.Load();
    CScoreHistoryDialog chart(ThreeBureaus(), goalSettings);
    chart.Create();
    // Changed after the plan was saved and its window built, so only the utilization and progress
    // windows made below see this limit.
    settings.creditors[1].limitCents = 100000;
    CUtilizationDialog utilization(UtilizationOf(log, settings));
    utilization.Create();
    BalanceHistory history;
    // For 2026 months 1 to 6, each creditor's balance is the log's amount in cents plus 5000 × (6
    // − month). Visa falls from 240000 + 25000 = 265000 cents in January to 240000 in June.
    for (int month = 1; month <= 6; ++month) {
        for (const CreditorRecord& record : log) {
            history.entries.push_back({{2026, month, 1},
                                       record.creditorName,
                                       record.accountNumber,
                                       std::int64_t{record.amountOwed} * 100 + 5000 * (6 - month),
                                       false,
                                       {}});
        }
    }
    // The projection starts on 1 July 2026, the month after the last recorded balance.
    CProgressDialog progress(history, ProjectPlan(log, settings, CalendarDate{2026, 7, 1}));
    progress.Create();
    // With each creditor shown, the printout carries creditor lines, which is where "Department
    // store card" is looked for below.
    progress.eachCreditorBox()->setChecked(true);
    DisputeLog disputes;
    // Thirty rows for one creditor. The account suffix is i % 26 as a letter, giving a to z and
    // then a to d again.
    for (int i = 0; i < 30; ++i) {
        DisputeRecord& dispute = disputes.disputes.emplace_back();
        dispute.recipient = u"Trans Union";
        dispute.creditor = u"Department store card";
        dispute.accountNumber =
            u"77-0001-" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
        dispute.status = DisputeStatus::NoAnswer;
        dispute.dateSent = CalendarDate{2025, 1, 10};
        dispute.firstDelinquency = CalendarDate{2019, 5, 1};
    }
    // Saved in the folder that the host below is given for the tracker.
    ASSERT_TRUE(DisputeFile(folder.Path()).Save(disputes).saved);
    StubHost host(folder.Path());
    CDisputeTrackerWindow tracker(host);
    // Each paper reuses the same file names, so every check reads the PDF just printed.
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        QRectF printable;
        const QString base = QString::fromStdString(folder.Path()) + QLatin1Char('/');

        const PdfWords planWords = PrintedOn(window, DebtPlanId::Print, paper,
                                             base + QStringLiteral("plan.pdf"), printable);
        // Comparing with an empty list makes a failure print every problem that boxProblems found.
        EXPECT_EQ(planWords.boxProblems(printable), std::vector<std::string>{});
        const QString planText = planWords.text();
        for (const char* whole :
             {"Debt Plan", "Monthly budget: $600.00", "First month: January 2027", "Your Order",
              "Minimums only", "Months saved against minimums", "Interest saved against minimums",
              "Department store card"}) {
            EXPECT_TRUE(planText.contains(QString::fromLatin1(whole))) << whole;
        }

        const PdfWords scheduleWords = PrintedOn(window, DebtPlanId::PrintSchedule, paper,
                                                 base + QStringLiteral("schedule.pdf"), printable);
        EXPECT_EQ(scheduleWords.boxProblems(printable), std::vector<std::string>{});
        const QString scheduleText = scheduleWords.text();
        for (const char* whole :
             {"Debt Plan Schedule", "Strategy: Avalanche", "Monthly budget: $600.00",
              "First month: January 2027", "Printed", "Department store card paid", "Total owed"}) {
            EXPECT_TRUE(scheduleText.contains(QString::fromLatin1(whole))) << whole;
        }

        const PdfWords chartWords = PrintedOn(chart, ScoreHistoryId::Print, paper,
                                              base + QStringLiteral("chart.pdf"), printable);
        EXPECT_EQ(chartWords.boxProblems(printable), std::vector<std::string>{});
        const QString chartText = chartWords.text();
        // The fitted axis, not 300 to 900; the bands and the goal by name.
        EXPECT_FALSE(chartText.contains(QStringLiteral("300 ")));
        for (const char* whole :
             {"Score History", "Equifax", "Experian", "Trans Union", "Goal 720"}) {
            EXPECT_TRUE(chartText.contains(QString::fromLatin1(whole))) << whole;
        }
        // The bands by name beside the plot, besides the sentence naming them all.
        EXPECT_GE(chartText.count(QStringLiteral("fair")), 2);
        EXPECT_GE(chartText.count(QStringLiteral("very good")), 2);

        // Utilization and progress share one file name; the button id streamed on failure tells
        // them apart.
        for (auto& [other, button] : {std::pair<Dialog*, int>{&utilization, UtilizationId::Print},
                                      std::pair<Dialog*, int>{&progress, ProgressId::Print}}) {
            const PdfWords words =
                PrintedOn(*other, button, paper, base + QStringLiteral("other.pdf"), printable);
            EXPECT_EQ(words.boxProblems(printable), std::vector<std::string>{}) << button;
            EXPECT_TRUE(words.text().contains(QStringLiteral("Department store card")));
        }

        // The tracker's Print... button is clicked directly rather than sent a command id.
        const PdfWords disputeWords =
            PrintedOn([&] { tracker.button(QStringLiteral("Print..."))->click(); }, paper,
                      base + QStringLiteral("disputes.pdf"), printable);
        EXPECT_EQ(disputeWords.boxProblems(printable), std::vector<std::string>{});
        const QString disputeText = disputeWords.text();
        // The heading words are checked one by one, and the overdue line is taken from the window
        // itself, so it must print exactly as shown.
        for (const QString& whole : QStringList{
                 QStringLiteral("Account"), QStringLiteral("Number"), QStringLiteral("Leaves"),
                 QStringLiteral("Report"), QStringLiteral("77-0001-a"), QStringLiteral("77-0001-d"),
                 tracker.overdueLine()->text()}) {
            EXPECT_TRUE(disputeText.contains(whole)) << whole.toStdString();
        }
    }
    MessageBoxes::clearScript();
    // Checked after clearing the script: no window raised a message box on any paper.
    EXPECT_TRUE(messages.empty());
}

} // namespace tallivant::ui
