/*
 * Drives the debt plan window end to end. The program is started on a creditor log written to its
 * folder, the log page's Plan... button is clicked, and a modal script runs each test's steps on
 * the CDebtPlanDialog that opens. The steps type into the window's tables through their models or
 * by key and mouse events, set box texts and send commands. They then compare what the window
 * shows, prints and exports with what ComputePlan, FindPlanBudget and the plan text, row and CSV
 * functions give for the same debts when called directly. After the window closes, the saved plan
 * file is read back and parsed to check what was kept.
 */
#include "app/CTallivantDlg.h"
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/DebtPlanTemplate.h"
#include "plan/PlanTermsModel.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanReport.h"
#include "plan/logic/PlanSchedule.h"
#include "plan/logic/PlanSettings.h"
#include "plan/logic/PlanTarget.h"
#include "platform/FileChooser.h"
#include "platform/InputNotice.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintDialog.h"
#include "platform/ReportList.h"
#include "tests/support/PrintRecorder.h"
#include "tests/support/ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
using Cells = std::vector<std::vector<std::u16string>>;

// Two creditors whose orders differ: the avalanche pays the card first (the
// higher rate), the snowball the store (the smaller amount).
const CreditorCollection kPlanLog = {{u"Card", u"4000-1", u"", 1000}, {u"Store", u"77", u"", 500}};

// The debts the window should build from kPlanLog once typeTerms has run: owed in cents (100000 is
// the log's 1000), the rate in hundredths of a percent (2400 is the 24 typed) and the minimum in
// cents (5000 is the 50 typed, 2500 the 25.00).
std::vector<PlanDebt> debtsWith(std::int64_t cardMinimum = 5000) {
    return {{u"Card", u"4000-1", 100000, 2400, cardMinimum}, {u"Store", u"77", 50000, 1200, 2500}};
}

// The window's first month until one is kept: the month after today's.
int nextMonth() {
    const QDate today = QDate::currentDate();
    // CalendarMonth numbers months so that adding n moves n months on, as january + 11 standing
    // for Dec 2027 in a later test shows.
    return CalendarMonth(today.year(), today.month()) + 1;
}

PlanBudget budgetOf(std::int64_t cents) {
    // A budget in cents from next month, the first month a window with no kept one computes from.
    return PlanBudget(cents, nextMonth());
}

// The settings as the window keeps them, from its first month on.
PlanSettings keptAs(PlanSettings settings, int firstMonth = nextMonth()) {
    // Taken by value, so the caller's settings are not changed; the result is what savedPlan()
    // should parse to once the window has saved.
    settings.firstMonth = firstMonth;
    return settings;
}

// The program started in a folder of its own holding kPlanLog; each Plan... click
// runs the window through the script the test gives. Message boxes are recorded
// and answered with OK.
class DebtPlanTest : public ProgramFixture {
protected:
    void start(const CreditorCollection& log = kPlanLog) {
        // Written before startProgram so that the program finds the log when it starts, in the
        // same folder path() uses.
        write("creditor.sav", CreditorFile::Bytes(log));
        startProgram(Page::CreditorLog);
    }
    // Presses Plan... and runs script on the window; false when none opened.
    bool openPlan(const std::function<void(CDebtPlanDialog&)>& script) {
        bool opened = false;
        // The modal window that Plan... opens is handed to this script, and opened records that
        // one did; the cast holds only because that window is a CDebtPlanDialog.
        Dialog::setModalScript([&](Dialog& window) {
            opened = true;
            script(static_cast<CDebtPlanDialog&>(window));
        });
        host().page(Page::CreditorLog).itemAs<QPushButton>(CreditorLogId::Plan)->click();
        // Runs the events still queued after the click before the script is cleared.
        QApplication::processEvents();
        Dialog::clearModalScript();
        return opened;
    }

    static void setCell(CDebtPlanDialog& window, int row, int column, const QString& text) {
        QAbstractItemModel* model = window.termsTable()->model();
        // An ASSERT in a void helper ends only this helper, not the test; EditRole is what a
        // finished cell edit sends, so a refused value fails here.
        ASSERT_TRUE(model->setData(model->index(row, column), text, Qt::EditRole));
    }
    static std::u16string cell(CDebtPlanDialog& window, int row, int column) {
        const QAbstractItemModel* model = window.termsTable()->model();
        return model->data(model->index(row, column), Qt::DisplayRole).toString().toStdU16String();
    }
    // The terms of debtsWith(), typed into the table, and a budget.
    static void typeTerms(CDebtPlanDialog& window, const QString& budget = QStringLiteral("200")) {
        // Card at 24% with a $50 minimum and Store at 12% with $25.00, which are debtsWith()'s
        // terms; the minimum typed as 25.00 lets a later check see the text kept as typed, and
        // Compute is sent last so the results fill in.
        setCell(window, 0, PlanTermsModel::Rate, QStringLiteral("24"));
        setCell(window, 0, PlanTermsModel::Minimum, QStringLiteral("50"));
        setCell(window, 1, PlanTermsModel::Rate, QStringLiteral("12"));
        setCell(window, 1, PlanTermsModel::Minimum, QStringLiteral("25.00"));
        window.setItemText(DebtPlanId::Budget, budget.toStdU16String());
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);
    }
    static Cells tableCells(const QTableView* table) {
        Cells rows;
        const QAbstractItemModel* model = table->model();
        // data() without a role reads DisplayRole, so cells come as shown, for example with the $
        // and commas of an amount.
        for (int row = 0; row < model->rowCount(); ++row) {
            auto& cells = rows.emplace_back();
            for (int column = 0; column < model->columnCount(); ++column) {
                cells.push_back(model->data(model->index(row, column)).toString().toStdU16String());
            }
        }
        return rows;
    }
    static Cells listed(CDebtPlanDialog& window, int id) {
        Cells rows;
        // ReportList has its own model type; text() gives each cell as listed, the form
        // PlanOrderRows and the other row functions are compared with.
        const ReportListModel& model = window.itemAs<ReportList>(id)->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            auto& cells = rows.emplace_back();
            for (int column = 0; column < model.columnCount(); ++column) {
                cells.push_back(model.text(row, column));
            }
        }
        return rows;
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    void write(const char* name, const std::vector<std::uint8_t>& bytes) {
        QFile out(path(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    void write(const char* name, const std::string& text) {
        write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    std::optional<std::string> read(const char* name) const {
        QFile in(path(name));
        // A missing file gives nullopt, which savedPlan passes on when the plan was never saved.
        if (!in.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return in.readAll().toStdString();
    }
    std::optional<PlanSettings> savedPlan() const {
        const auto text = read(kPlanFileName);
        // nullopt both when no file was written and when ParsePlanSettings cannot parse it.
        return text ? ParsePlanSettings(*text) : std::nullopt;
    }
};

TEST_F(DebtPlanTest, ShowsBothStrategiesFromTheTermsTypedAndKeepsThem) {
    start();
    // Computed apart from the window with the same debts and a $200 budget from next month, so the
    // window's texts are checked against the plan code's own results.
    const PlanResults expected = ComputePlan(debtsWith(), budgetOf(20000));
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        // The log's creditors, with nothing typed yet and nothing computed.
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Name), u"Card");
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Account), u"4000-1");
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Owed), u"$1,000.00");
        EXPECT_EQ(cell(window, 1, PlanTermsModel::Rate), u"0");
        // Owed comes from the log and is expected to be read-only in the table.
        EXPECT_FALSE(window.termsTable()->model()->flags(
                         window.termsTable()->model()->index(0, PlanTermsModel::Owed)) &
                     Qt::ItemIsEditable);
        // Nothing has been computed before typeTerms, so the finish text is empty.
        EXPECT_EQ(window.itemText(DebtPlanId::AvalancheFinish), u"");

        typeTerms(window);
        EXPECT_EQ(listed(window, DebtPlanId::AvalancheList),
                  PlanOrderRows(debtsWith(), expected.avalanche));
        // The avalanche pays the higher rate first (Card at 24%), the snowball the smaller amount
        // first (Store at $500).
        EXPECT_EQ(listed(window, DebtPlanId::AvalancheList)[0][1], u"Card");
        EXPECT_EQ(listed(window, DebtPlanId::SnowballList)[0][1], u"Store");
        EXPECT_EQ(window.itemText(DebtPlanId::SnowballFinish), PlanFinishText(expected.snowball));
        EXPECT_EQ(window.itemText(DebtPlanId::AvalancheInterest),
                  PlanInterestText(expected.avalanche));
        EXPECT_EQ(window.itemText(DebtPlanId::AvalancheSaved),
                  PlanSavedText(expected.avalanche, expected.minimumsOnly));
        EXPECT_EQ(window.itemText(DebtPlanId::Status), u"");
        // One line a way of paying, each from the total owed at the start.
        const QList<QAbstractSeries*> series = window.chart()->chart()->series();
        ASSERT_EQ(series.size(), 4);
        EXPECT_EQ(series[3]->name(), QStringLiteral("Minimums only"));
        // The first point of the first line is the total owed at the start: $1,000 + $500 = 1500.
        EXPECT_EQ(static_cast<QLineSeries*>(series[0])->at(0).y(), 1500.0);
        // Close saves the plan, which savedPlan() reads once the window is gone.
        window.sendCommand(DebtPlanId::Close, Notification::Clicked);
    }));
    EXPECT_TRUE(messages.empty());
    // PlanSettingsOf with 20000 cents, stamped with next month as the first month the window kept.
    EXPECT_EQ(savedPlan(), keptAs(PlanSettingsOf(debtsWith(), 20000)));

    // Opened again, the window shows what was typed and its results at once.
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Rate), u"24");
        EXPECT_EQ(cell(window, 1, PlanTermsModel::Minimum), u"25.00");
        // The budget typed as 200 comes back formatted as 200.00, while the cell typed as 25.00
        // keeps its text.
        EXPECT_EQ(window.itemText(DebtPlanId::Budget), u"200.00");
        EXPECT_EQ(window.itemText(DebtPlanId::AvalancheFinish), PlanFinishText(expected.avalanche));
    }));
    EXPECT_TRUE(messages.empty());
}

// Run on its own as well (tests/ui/CMakeLists.txt), so that no window opened
// earlier in the process can have readied what a screen reader needs.
TEST_F(DebtPlanTest, TheChartIsAnnouncedAsAChartWithItsWordsWhenOpenedFirst) {
    start();
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        typeTerms(window);
        const PlanResults expected = ComputePlan(debtsWith(), budgetOf(20000));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(window.chart());
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::Chart);
        // The description gives each line's last month in the order of the chart's series:
        // avalanche, snowball, your order, minimums only.
        EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Total owed over time"));
        EXPECT_EQ(spoken->text(QAccessible::Description),
                  QStringLiteral("Avalanche: all paid in month %1. Snowball: all paid in month "
                                 "%2. Your order: all paid in month %3. Minimums only: all paid "
                                 "in month %4.")
                      .arg(expected.avalanche.months)
                      .arg(expected.snowball.months)
                      .arg(expected.yourOrder.months)
                      .arg(expected.minimumsOnly.months));
    }));
}

// Tab reaches the chart after Find budget, and the arrow keys walk its
// points, each telling its line, month and the total owed then.
TEST_F(DebtPlanTest, TheChartIsWalkedByKeyboard) {
    start();
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        // Shown and made active so that key clicks reach the focused widget; hidden again at the
        // end of the script.
        window.show();
        QApplication::setActiveWindow(&window);
        typeTerms(window);
        const PlanResults expected = ComputePlan(debtsWith(), budgetOf(20000));
        window.item(DebtPlanId::FindBudget)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), window.chart());

        QTest::keyClick(window.chart(), Qt::Key_Right);
        QTest::keyClick(window.chart(), Qt::Key_Right);
        QTest::keyClick(window.chart(), Qt::Key_Down);
        EXPECT_EQ(window.chart()->currentLine(), 1);
        EXPECT_EQ(window.chart()->currentPoint(), 1);
        // Point 1 is labelled Month 1, the plan's first month, and gives the snowball's total owed
        // after it.
        EXPECT_EQ(QToolTip::text(),
                  QStringLiteral("Snowball\nMonth 1 (%1)\nTotal owed: %2")
                      .arg(QString::fromStdU16String(ShortMonthText(nextMonth())),
                           QString::fromStdU16String(CentsText(expected.snowball.totalOwed[1]))));
        // Home goes back to the first point, where the total is still the $1,500.00 owed at the
        // start.
        QTest::keyClick(window.chart(), Qt::Key_Home);
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Total owed: $1,500.00")));
        window.hide();
    }));
}

TEST_F(DebtPlanTest, CellsAreEditedByKeyboardAndEveryInputIsNamed) {
    start();
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        QTableView* table = window.termsTable();
        table->setFocus();
        // Store's rate cell, which starts at 0 because no terms were kept.
        table->setCurrentIndex(table->model()->index(1, PlanTermsModel::Rate));
        // The first key opens the cell's editor, which takes the rest.
        QTest::keyClick(table, Qt::Key_1);
        // After the 1 has opened the editor, 9.99 goes into it, giving 19.99.
        QTest::keyClicks(QApplication::focusWidget(), "9.99");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        // Right moves to Store's Minimum cell; F2 opens its editor and Ctrl+A selects the old text
        // so that 30 replaces it.
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "30");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The cell takes the text once the editor has closed.
        QApplication::processEvents();
        EXPECT_EQ(cell(window, 1, PlanTermsModel::Rate), u"19.99");
        EXPECT_EQ(cell(window, 1, PlanTermsModel::Minimum), u"30");
        // A cell still open when the window is closed keeps what was typed.
        table->setCurrentIndex(table->model()->index(0, PlanTermsModel::Rate));
        // The 7 opens Card's rate editor and is left uncommitted; the saved rate of 700 checked
        // after the window closes shows that Close took it.
        QTest::keyClick(table, Qt::Key_7);
        window.sendCommand(DebtPlanId::Close, Notification::Clicked);

        EXPECT_EQ(table->accessibleName(), QStringLiteral("Creditors and their terms"));
        QAccessibleInterface* budget =
            QAccessible::queryAccessibleInterface(window.item(DebtPlanId::Budget));
        QStringList labels;
        // The budget box may be named by a label relation or by its own name; either way the words
        // must read Monthly budget.
        for (const auto& [label, relation] : budget->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
        }
        EXPECT_EQ(labels.isEmpty() ? budget->text(QAccessible::Name) : labels.join(u' '),
                  QStringLiteral("Monthly budget"));
        window.hide();
    }));
    // Each valid edit was saved as it was made.
    const auto saved = savedPlan();
    ASSERT_TRUE(saved);
    // Rates are kept in hundredths of a percent and minimums in cents: 19.99% is 1999 and $30 is
    // 3000.
    EXPECT_EQ(saved->creditors.at(1).rateHundredths, 1999);
    EXPECT_EQ(saved->creditors.at(1).minimumCents, 3000);
    EXPECT_EQ(saved->creditors.at(0).rateHundredths, 700);
}

// Keys as a quick typist sends them: each to whatever has the focus when it
// arrives. The event loop runs only after the first `unattended` keys, as when
// those come within the double-click interval and the rest after it.
void typeQuickly(const QString& keys, int unattended) {
    // With "45\n" and unattended 3, the 4, the 5 and Return all go out before any event runs; with
    // "21.5\n" and 1, only the 2 does, and events run before each later key.
    for (int i = 0; i < keys.size(); ++i) {
        if (i >= unattended) {
            QApplication::processEvents();
        }
        const QChar key = keys[i];
        // Return is sent as its key; every other character goes through the char overload of
        // keyClick.
        if (key == QLatin1Char('\n')) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        }
    }
    // Runs the events left by the last key so that the edit is committed before the caller checks.
    QApplication::processEvents();
}

TEST_F(DebtPlanTest, WhatIsTypedAtFullSpeedLandsInTheCellClicked) {
    const CreditorCollection log = {
        {u"Loan", u"1", u"", 2000}, {u"Store Card", u"2", u"", 500}, {u"Visa", u"3", u"", 1000}};
    // The kept plan holds each rate in hundredths and each minimum in cents; for example 1999 is
    // Visa's 19.99% and 4000 its $40.00 minimum.
    write(kPlanFileName, PlanSettingsJson(PlanSettings{30000,
                                                       {{u"Loan", u"1", 550, 10000},
                                                        {u"Store Card", u"2", 2499, 3000},
                                                        {u"Visa", u"3", 1999, 4000}}}));
    start(log);
    // The worst case of the click's timing: a delayed edit would start at the
    // first chance the event loop gets.
    struct NoDoubleClickInterval {
        // kept is initialised before the constructor body runs, so the old interval is saved
        // before it is set to 0, and the destructor restores it when the test ends.
        int kept = QApplication::doubleClickInterval();
        NoDoubleClickInterval() { QApplication::setDoubleClickInterval(0); }
        ~NoDoubleClickInterval() { QApplication::setDoubleClickInterval(kept); }
    } noInterval;
    const auto clickCell = [](QTableView* table, int row, int column) {
        // Clicks the middle of the cell's rectangle in viewport coordinates, where the table
        // receives its mouse events.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    };
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        QTableView* table = window.termsTable();
        table->setFocus();

        // Visa's rate, already selected, clicked and typed over at once: the
        // first key comes before the event loop has run.
        table->setCurrentIndex(table->model()->index(2, PlanTermsModel::Rate));
        // The cell is made current and events are run before the click, so the click lands on a
        // cell that is already selected; only the 2 then goes out before the loop runs.
        QApplication::processEvents();
        clickCell(table, 2, PlanTermsModel::Rate);
        typeQuickly(QStringLiteral("21.5\n"), 1);
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);

        // The Store Card's minimum, selected by a first click and typed into
        // after the second with no pause at all.
        clickCell(table, 1, PlanTermsModel::Minimum);
        // Events run between the two clicks, but after the second click the 4, the 5 and Return
        // all go out before the loop runs again.
        QApplication::processEvents();
        clickCell(table, 1, PlanTermsModel::Minimum);
        typeQuickly(QStringLiteral("45\n"), 3);

        // The Loan's rate, reached by the keyboard and typed over; the plan
        // was computed again between each of these.
        table->setFocus();
        // Reached by setCurrentIndex rather than a click; all five keys go out before the loop
        // runs, the first one opening the editor.
        table->setCurrentIndex(table->model()->index(0, PlanTermsModel::Rate));
        typeQuickly(QStringLiteral("6.25\n"), 5);
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);

        // Only the three edited cells change: 6.25, 45 and 21.5 as typed; the rest stay as the
        // kept plan had them (2499 shown as 24.99, 10000 as 100.00, 4000 as 40.00).
        const std::u16string rates[] = {u"6.25", u"24.99", u"21.5"};
        const std::u16string minimums[] = {u"100.00", u"45", u"40.00"};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(cell(window, row, PlanTermsModel::Rate), rates[row]) << row;
            EXPECT_EQ(cell(window, row, PlanTermsModel::Minimum), minimums[row]) << row;
        }
        EXPECT_EQ(window.itemText(DebtPlanId::Status), u"");
        window.sendCommand(DebtPlanId::Close, Notification::Clicked);
        window.hide();
    }));
    EXPECT_TRUE(messages.empty());
    // What was typed, in the kept form: 6.25% is 625, $45 is 4500 and 21.5% is 2150, with next
    // month stamped as the first month.
    EXPECT_EQ(savedPlan(), keptAs(PlanSettings{30000,
                                               {{u"Loan", u"1", 625, 10000},
                                                {u"Store Card", u"2", 2499, 4500},
                                                {u"Visa", u"3", 2150, 4000}}}));
}

TEST_F(DebtPlanTest, SaysWhatIsMissingBeforeComputing) {
    struct Case {
        const char* what;
        int row;
        int column;
        QString cellText;
        QString budget;
        std::u16string message;
    };
    // Budget below the minimums: the $50 and $25 typed by typeTerms make $75, above the $70
    // budget. Minimum below the interest: Card's $1,000 at 24% a year accrues $1,000 × 24% / 12 =
    // $20 in its first month, above the $10 minimum.
    const Case cases[] = {
        {"rate not a number", 0, PlanTermsModel::Rate, QStringLiteral("abc"), QStringLiteral("200"),
         PlanRateNeeded(u"Card")},
        {"empty minimum", 1, PlanTermsModel::Minimum, QString(), QStringLiteral("200"),
         PlanMinimumNeeded(u"Store")},
        {"empty budget", 0, PlanTermsModel::Rate, QStringLiteral("24"), QString(),
         std::u16string(kPlanBudgetNeeded)},
        {"budget below the minimums", 0, PlanTermsModel::Rate, QStringLiteral("24"),
         QStringLiteral("70"),
         u"The monthly budget of $70.00 does not cover the minimum payments, which add up to "
         u"$75.00."},
        {"minimum below the interest", 0, PlanTermsModel::Minimum, QStringLiteral("10"),
         QStringLiteral("200"),
         u"The minimum payment to Card ($10.00) does not cover its first month's interest of "
         u"$20.00. It needs a minimum of at least $20.00."},
        {"never paid off", 1, PlanTermsModel::Minimum, QStringLiteral("0"), QStringLiteral("20"),
         std::u16string(kPlanNeverPaidOff)},
    };
    start();
    for (const Case& c : cases) {
        messages.clear();
        ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
            // typeTerms computes a full plan first, so the checks after the failing Compute show
            // that those results were cleared.
            typeTerms(window);
            ASSERT_NE(window.itemText(DebtPlanId::AvalancheFinish), u"") << c.what;
            // Converting to std::string makes this compare the text rather than the pointer.
            if (c.what == std::string("never paid off")) {
                // The card's minimum only pays its interest, and nothing is left over.
                setCell(window, 0, PlanTermsModel::Minimum, QStringLiteral("20"));
                setCell(window, 1, PlanTermsModel::Rate, QStringLiteral("0"));
            }
            setCell(window, c.row, c.column, c.cellText);
            window.setItemText(DebtPlanId::Budget, c.budget.toStdU16String());
            // Drops any message from the steps before, so that the one counted after the window
            // closes comes from this Compute.
            messages.clear();
            window.sendCommand(DebtPlanId::Compute, Notification::Clicked);
            // Nothing stale stays beside the message.
            EXPECT_EQ(window.itemText(DebtPlanId::AvalancheFinish), u"") << c.what;
            EXPECT_TRUE(listed(window, DebtPlanId::SnowballList).empty()) << c.what;
            EXPECT_EQ(window.itemText(DebtPlanId::Status), c.message) << c.what;
        }));
        // Each failed Compute shows exactly one message box, with the same words as the status
        // line.
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].text, c.message) << c.what;
        EXPECT_EQ(messages[0].caption, kPlanCaption) << c.what;
    }
}

TEST_F(DebtPlanTest, MonthsAreDatesFromTheFirstMonthAndYourOrderIsCompared) {
    start();
    // March 2027 as the first month, which the script types into the box as March 2027.
    const PlanBudget budget(20000, CalendarMonth(2027, 3));
    std::vector<PlanDebt> debts = debtsWith();
    // Store gets priority 1, as the table is given too, so Your order is expected to pay Store
    // first.
    debts[1].priority = 1;
    const PlanResults expected = ComputePlan(debts, budget);
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        EXPECT_EQ(window.itemText(DebtPlanId::FirstMonth), ShortMonthText(nextMonth()));
        typeTerms(window);
        window.setItemText(DebtPlanId::FirstMonth, u"March 2027");
        // A priority that is no whole number is refused in place, naming the
        // box and the row; the cell keeps what it had.
        setCell(window, 1, PlanTermsModel::Priority, QStringLiteral("1"));
        QAbstractItemModel* model = window.termsTable()->model();
        // 1.5 is no whole number, so setData returns false and an input notice is shown at the
        // table, naming the column and the 1-based row.
        EXPECT_FALSE(model->setData(model->index(0, PlanTermsModel::Priority),
                                    QStringLiteral("1.5"), Qt::EditRole));
        ASSERT_NE(InputNotice::shownAt(window.termsTable()), nullptr);
        EXPECT_EQ(InputNotice::shownAt(window.termsTable())->text(),
                  QStringLiteral("Priority in row 1 takes a whole number from 0 to 999999, or "
                                 "nothing."));
        // Row 0 keeps the empty priority it had, which the save keeps as nullopt.
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Priority), u"");
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);

        EXPECT_EQ(window.itemText(DebtPlanId::AvalancheFinish), PlanFinishText(expected.avalanche));
        // The finish text is expected to give a date in 2027 followed by a full stop.
        EXPECT_NE(window.itemText(DebtPlanId::AvalancheFinish).find(u"2027."),
                  std::u16string::npos);
        EXPECT_EQ(listed(window, DebtPlanId::YourOrderList),
                  PlanOrderRows(debts, expected.yourOrder));
        EXPECT_EQ(listed(window, DebtPlanId::YourOrderList)[0][1], u"Store");
        EXPECT_EQ(window.itemText(DebtPlanId::YourOrderFinish), PlanFinishText(expected.yourOrder));

        QTableView* compared = window.comparisonTable();
        EXPECT_EQ(compared->accessibleName(), QStringLiteral("Strategy comparison"));
        Cells shown;
        for (int row = 0; row < compared->model()->rowCount(); ++row) {
            auto& cells = shown.emplace_back();
            for (int column = 0; column < compared->model()->columnCount(); ++column) {
                cells.push_back(compared->model()
                                    ->data(compared->model()->index(row, column))
                                    .toString()
                                    .toStdU16String());
            }
        }
        EXPECT_EQ(shown, PlanComparisonRows(expected));
        QStringList headings;
        for (int column = 0; column < compared->model()->columnCount(); ++column) {
            headings << compared->model()->headerData(column, Qt::Horizontal).toString();
        }
        EXPECT_EQ(headings.join(u','), QStringLiteral("Strategy,Months,Debt-free,Total interest"));
        QAccessibleInterface* first =
            QAccessible::queryAccessibleInterface(window.item(DebtPlanId::FirstMonth));
        EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("First month"));

        // A month that does not exist is refused at its box and computes nothing.
        window.setItemText(DebtPlanId::FirstMonth, u"13/2027");
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);
        EXPECT_EQ(window.itemText(DebtPlanId::Status), kPlanFirstMonthRefused);
        EXPECT_EQ(window.itemText(DebtPlanId::AvalancheFinish), u"");
        // Set back to a valid month before Close; the save keeps March 2027 although Compute was
        // not sent again.
        window.setItemText(DebtPlanId::FirstMonth, u"Mar 2027");
        window.sendCommand(DebtPlanId::Close, Notification::Clicked);
    }));
    // Only the refused first month showed a message box; the refused priority showed an input
    // notice instead.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kPlanFirstMonthRefused);
    const auto saved = savedPlan();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->firstMonth, CalendarMonth(2027, 3));
    EXPECT_EQ(saved->creditors.at(1).priority, 1);
    EXPECT_EQ(saved->creditors.at(0).priority, std::nullopt);
}

TEST_F(DebtPlanTest, ExtraPaymentsAndAPromoShowWhatTheyChange) {
    start();
    const int january = CalendarMonth(2027, 1);
    std::vector<PlanDebt> debts = debtsWith();
    // Store at 0% until january + 2, which is Mar 2027.
    debts[1].promoRateHundredths = 0;
    debts[1].promoEnds = january + 2;
    // $500.00 once in Feb 2027, and $25.00 recurring from June 2027 (january + 5).
    const std::vector<ExtraPayment> extras = {{january + 1, 50000, false},
                                              {january + 5, 2500, true}};
    const PlanResults expected = ComputePlan(debts, PlanBudget(20000, january, extras));
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        typeTerms(window);
        window.setItemText(DebtPlanId::FirstMonth, u"Jan 2027");
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);
        QAbstractItemModel* terms = window.termsTable()->model();
        // Refused in place: a promo that ends before the first month.
        EXPECT_FALSE(terms->setData(terms->index(1, PlanTermsModel::PromoEnds),
                                    QStringLiteral("Dec 2026"), Qt::EditRole));
        // Dec 2026 is before the Jan 2027 first month set above, so the cell refuses it and the
        // notice names row 2, Store's.
        EXPECT_EQ(InputNotice::shownAt(window.termsTable())->text(),
                  QStringLiteral("Promo ends in row 2 takes a month and year from the first "
                                 "month (Jan 2027) on, such as Apr 2027, or nothing."));
        // A promo rate without an end month; the status is expected to change on this edit alone,
        // with no Compute sent.
        setCell(window, 1, PlanTermsModel::PromoRate, QStringLiteral("0"));
        // Half a promo is no plan.
        EXPECT_EQ(window.itemText(DebtPlanId::Status), PlanPromoNeedsBoth(u"Store"));
        setCell(window, 1, PlanTermsModel::PromoEnds, QStringLiteral("3/2027"));
        // 3/2027 is accepted and shown in the short month form.
        EXPECT_EQ(cell(window, 1, PlanTermsModel::PromoEnds), u"Mar 2027");

        QTableView* table = window.extrasTable();
        EXPECT_EQ(table->accessibleName(), QStringLiteral("Extra payments"));
        QAbstractItemModel* model = table->model();
        for (const ExtraPayment& extra : extras) {
            window.sendCommand(DebtPlanId::AddExtra, Notification::Clicked);
            // AddExtra appends a row; column 0 takes the month, column 1 the amount and column 2
            // the recurring check box.
            const int row = model->rowCount() - 1;
            // Refused in place: a negative amount, a month that does not exist.
            EXPECT_FALSE(model->setData(model->index(row, 1), QStringLiteral("-5"), Qt::EditRole));
            EXPECT_EQ(InputNotice::shownAt(table)->text(),
                      QStringLiteral("Amount in row %1 of Extra payments takes an amount of "
                                     "dollars and cents, such as 250.00.")
                          .arg(row + 1));
            EXPECT_FALSE(
                model->setData(model->index(row, 0), QStringLiteral("Feb 30 2027"), Qt::EditRole));
            ASSERT_TRUE(model->setData(model->index(row, 0),
                                       QString::fromStdU16String(ShortMonthText(extra.month)),
                                       Qt::EditRole));
            // substr(1) drops the $ that CentsText puts first, so $500.00 becomes 500.00, as a
            // user would type it.
            ASSERT_TRUE(model->setData(
                model->index(row, 1),
                QString::fromStdU16String(CentsText(extra.amountCents).substr(1)), Qt::EditRole));
            ASSERT_TRUE(model->setData(model->index(row, 2),
                                       extra.recurring ? Qt::Checked : Qt::Unchecked,
                                       Qt::CheckStateRole));
        }
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);
        EXPECT_EQ(window.itemText(DebtPlanId::Status), u"");
        // Each strategy's row is expected to match ComputePlan run with the same promo and extras.
        EXPECT_EQ(tableCells(window.comparisonTable()), PlanComparisonRows(expected));
        EXPECT_EQ(
            window.itemText(DebtPlanId::ExtrasEffect),
            PlanExtrasText(u"Avalanche", expected.avalanche, expected.avalancheWithoutExtras));
        const std::vector<std::u16string> warnings = PlanPromoWarnings(debts, expected.avalanche);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(window.itemText(DebtPlanId::PromoWarning), warnings[0]);
        // The warning names the creditor and then its balance; 18 is the length of "Store still
        // owes $".
        EXPECT_EQ(warnings[0].substr(0, 18), u"Store still owes $");

        // The snowball pays the store first: another sentence, or none.
        window.setListSelection(DebtPlanId::Strategy, 1);
        window.sendCommand(DebtPlanId::Strategy, Notification::SelChange);
        EXPECT_EQ(window.itemText(DebtPlanId::ExtrasEffect),
                  PlanExtrasText(u"Snowball", expected.snowball, expected.snowballWithoutExtras));
        const auto snowballWarnings = PlanPromoWarnings(debts, expected.snowball);
        EXPECT_EQ(window.itemText(DebtPlanId::PromoWarning),
                  snowballWarnings.empty() ? u"" : snowballWarnings[0]);
        window.sendCommand(DebtPlanId::Close, Notification::Clicked);
    }));
    const auto saved = savedPlan();
    ASSERT_TRUE(saved);
    // Extras are kept in the order they were added, each with its month, its cents and its
    // recurring flag.
    EXPECT_EQ(saved->extraPayments, extras);
    EXPECT_EQ(saved->creditors.at(1).promoRateHundredths, 0);
    EXPECT_EQ(saved->creditors.at(1).promoEnds, january + 2);
}

TEST_F(DebtPlanTest, FindBudgetTheScheduleAndTheCalendarAgreeWithThePlan) {
    start();
    const int january = CalendarMonth(2027, 1);
    // The budget the plan code finds for the avalanche to be paid off by january + 11, which is
    // Dec 2027; the window is expected to find the same amount.
    const PlanTarget target =
        FindPlanBudget(debtsWith(), PlanBudget(0, january), PlanStrategy::Avalanche, january + 11);
    ASSERT_TRUE(target.budgetCents);
    const PlanResults expected = ComputePlan(debtsWith(), PlanBudget(*target.budgetCents, january));
    QTemporaryDir out;
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        typeTerms(window);
        window.setItemText(DebtPlanId::FirstMonth, u"Jan 2027");
        // Month 13 is refused: the target text shows the refusal and Use budget stays disabled.
        window.setItemText(DebtPlanId::DebtFreeBy, u"13/2027");
        window.sendCommand(DebtPlanId::FindBudget, Notification::Clicked);
        EXPECT_EQ(window.itemText(DebtPlanId::TargetText), kPlanDebtFreeByRefused);
        EXPECT_FALSE(window.item(DebtPlanId::UseBudget)->isEnabled());

        window.setItemText(DebtPlanId::DebtFreeBy, u"Dec 2027");
        window.sendCommand(DebtPlanId::FindBudget, Notification::Clicked);
        EXPECT_EQ(window.itemText(DebtPlanId::TargetText), target.text);
        window.sendCommand(DebtPlanId::UseBudget, Notification::Clicked);
        // Use budget puts the found amount in the budget box without the $ and computes with it.
        EXPECT_EQ(window.itemText(DebtPlanId::Budget), CentsText(*target.budgetCents).substr(1));
        EXPECT_EQ(window.itemText(DebtPlanId::AvalancheFinish), PlanFinishText(expected.avalanche));
        // Jan to Dec 2027 is 12 months, so the found budget must finish within them.
        EXPECT_LE(expected.avalanche.months, 12);

        // The window's schedule, its CSV and its print-out hold the same figures.
        EXPECT_EQ(window.scheduleTable()->accessibleName(), QStringLiteral("Schedule"));
        const Cells schedule = PlanScheduleRows(debtsWith(), expected.avalanche);
        EXPECT_EQ(tableCells(window.scheduleTable()), schedule);
        ASSERT_FALSE(schedule.empty());

        auto printer = std::make_shared<PrintRecorder>();
        PrintDialog::setScript([&] { return PrintDialogChoice::device(printer); });
        window.sendCommand(DebtPlanId::PrintSchedule, Notification::Clicked);
        std::vector<std::u16string> texts;
        for (const PrintCall& call : printer->callsOf(PrintCallKind::TextOut)) {
            texts.push_back(call.text);
        }
        // Each cell of the schedule's last row must appear as its own printed text.
        for (const std::u16string& shown : schedule.back()) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end());
        }

        // Each export is saved under its suggested name in the temporary folder, so the files are
        // later found by the names the window suggests.
        FileChooser::setScript([&](const FileChooser::Request& request) {
            return std::optional<std::u16string>(
                out.filePath(QString::fromStdU16String(request.suggestedName)).toStdU16String());
        });
        window.sendCommand(DebtPlanId::ExportSchedule, Notification::Clicked);
        window.sendCommand(DebtPlanId::ExportCalendar, Notification::Clicked);
        QAccessibleInterface* calendar =
            QAccessible::queryAccessibleInterface(window.item(DebtPlanId::ExportCalendar));
        EXPECT_EQ(calendar->text(QAccessible::Name), QStringLiteral("Export Calendar..."));
    }));
    QFile csv(out.filePath(QStringLiteral("Debt Plan Schedule.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().toStdString(), PlanScheduleCsv(debtsWith(), expected.avalanche));
    QFile ics(out.filePath(QStringLiteral("Debt Plan.ics")));
    ASSERT_TRUE(ics.open(QIODevice::ReadOnly));
    const std::string calendar = ics.readAll().toStdString();
    // An iCalendar file begins with BEGIN:VCALENDAR and a CRLF, 17 characters.
    EXPECT_EQ(calendar.substr(0, 17), "BEGIN:VCALENDAR\r\n");
    EXPECT_NE(calendar.find("SUMMARY:Debt-free\r\nDESCRIPTION:The last debt is paid in Month " +
                            std::to_string(expected.avalanche.months)),
              std::string::npos);
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(savedPlan());
    // The debt-free-by month is kept even though the first month typed was refused.
    EXPECT_EQ(savedPlan()->debtFreeBy, january + 11);
}

TEST_F(DebtPlanTest, ACreditLimitIsKeptAndOneThatIsNoAmountAboveZeroIsRefused) {
    start();
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        QAbstractItemModel* terms = window.termsTable()->model();
        EXPECT_EQ(terms->headerData(PlanTermsModel::Limit, Qt::Horizontal).toString(),
                  QStringLiteral("Credit limit"));
        // $5,000 is read as 500000 cents and shown as 5,000.00.
        setCell(window, 0, PlanTermsModel::Limit, QStringLiteral("$5,000"));
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Limit), u"5,000.00");
        // Zero, zero with cents, a negative and a word are each refused, and each leaves 5,000.00
        // in the cell.
        for (const char* refused : {"0", "0.00", "-5", "lots"}) {
            EXPECT_FALSE(terms->setData(terms->index(0, PlanTermsModel::Limit),
                                        QString::fromUtf8(refused), Qt::EditRole))
                << refused;
            ASSERT_NE(InputNotice::shownAt(window.termsTable()), nullptr);
            EXPECT_EQ(InputNotice::shownAt(window.termsTable())->text(),
                      QStringLiteral("Credit limit in row 1 takes an amount of dollars and cents "
                                     "above 0, such as 5000.00, or nothing."));
            EXPECT_EQ(cell(window, 0, PlanTermsModel::Limit), u"5,000.00");
        }
        EXPECT_EQ(cell(window, 1, PlanTermsModel::Limit), u"");
    }));
    // Only what the cell took is kept; the loan without a limit has no key for one.
    ASSERT_TRUE(savedPlan());
    EXPECT_EQ(savedPlan()->creditors.at(0).limitCents, 500000);
    EXPECT_EQ(savedPlan()->creditors.at(1).limitCents, std::nullopt);
    // Equal positions mean the key is written once, for the card, whose limit was saved.
    EXPECT_EQ(read(kPlanFileName)->find("\"limitCents\""),
              read(kPlanFileName)->rfind("\"limitCents\""));

    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Limit), u"5,000.00");
        // Clearing the cell drops the limit, which is then saved as no value.
        setCell(window, 0, PlanTermsModel::Limit, QString());
    }));
    EXPECT_EQ(savedPlan()->creditors.at(0).limitCents, std::nullopt);
}

TEST_F(DebtPlanTest, AnEmptyLogHasNoPlan) {
    start({});
    // With no creditors, Plan... opens no window and shows one message.
    EXPECT_FALSE(openPlan([](CDebtPlanDialog&) {}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kPlanNoCreditors);
}

TEST_F(DebtPlanTest, KeptTermsFollowTheLogAndADamagedFileIsKeptAside) {
    // Gone is in the kept plan but not in the log; Store is in the log but not in the plan.
    PlanSettings kept{30000, {{u"Card", u"4000-1", 2400, 5000}, {u"Gone", u"1", 999, 100}}};
    write(kPlanFileName, PlanSettingsJson(kept));
    start();
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        // Rows follow the log: Card takes its kept 24%, and Store, with no kept terms, starts at
        // 0.
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Rate), u"24");
        EXPECT_EQ(cell(window, 1, PlanTermsModel::Rate), u"0");
        // The 250 typed is saved as 25000 cents; the save also keeps Gone and appends Store with
        // zero terms.
        window.setItemText(DebtPlanId::Budget, u"250");
        window.sendCommand(DebtPlanId::Close, Notification::Clicked);
    }));
    // The terms of a creditor not in the log wait for it to come back.
    EXPECT_EQ(savedPlan(), keptAs(PlanSettings{25000,
                                               {{u"Card", u"4000-1", 2400, 5000},
                                                {u"Gone", u"1", 999, 100},
                                                {u"Store", u"77", 0, 0}}}));

    // The plan is read once a run, as the logs are.
    const std::string damaged = "{\"version\": 1, \"budgetCents\": 5";
    // A truncated JSON file, read only when the program is started again.
    write(kPlanFileName, damaged);
    startProgram(Page::CreditorLog);
    messages.clear();
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        // The damaged file is not used, so terms and budget start empty.
        EXPECT_EQ(cell(window, 0, PlanTermsModel::Rate), u"0");
        EXPECT_EQ(window.itemText(DebtPlanId::Budget), u"");
        // The message about the damaged file has been shown by the time the window's script runs.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, u"creditor-plan.json: no JSON text at line 1, column 32. The "
                                    u"plan starts empty; the old file will be kept beside it when "
                                    u"the plan is next saved.");
        // The first save after the damage keeps the old file aside, which brings the second
        // message.
        setCell(window, 0, PlanTermsModel::Rate, QStringLiteral("5"));
    }));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, u"creditor-plan.json could not be read in full; the old file was "
                                u"kept as creditor-plan.json.damaged-1.");
    // The file kept aside holds the damaged bytes unchanged.
    EXPECT_EQ(read("creditor-plan.json.damaged-1"), damaged);
    ASSERT_TRUE(savedPlan());
    EXPECT_EQ(savedPlan()->creditors.at(0).rateHundredths, 500);
}

TEST_F(DebtPlanTest, PrintsAndExportsThePlan) {
    start();
    const std::vector<PlanDebt> debts = debtsWith();
    const PlanResults expected = ComputePlan(debts, budgetOf(20000));
    QTemporaryDir out;
    ASSERT_TRUE(openPlan([&](CDebtPlanDialog& window) {
        typeTerms(window);
        auto printer = std::make_shared<PrintRecorder>();
        PrintDialog::setScript([&] { return PrintDialogChoice::device(printer); });
        window.sendCommand(DebtPlanId::Print, Notification::Clicked);
        // One document titled with the caption, and a single page for this two-creditor plan.
        EXPECT_EQ(printer->callsOf(PrintCallKind::StartDoc).at(0).text, kPlanCaption);
        EXPECT_EQ(printer->callsOf(PrintCallKind::StartPage).size(), 1u);
        std::vector<std::u16string> texts;
        for (const PrintCall& call : printer->callsOf(PrintCallKind::TextOut)) {
            texts.push_back(call.text);
        }
        // At least the title and the table's texts are printed; texts[0] is the title.
        ASSERT_GE(texts.size(), 7u);
        EXPECT_EQ(texts[0], kPlanCaption);
        // A heading wider than its column goes on on the next line.
        std::u16string words;
        // The texts are joined with spaces, so a heading split over two lines, such as Creditor
        // Name, still matches.
        for (const std::u16string& text : texts) {
            words += text + u" ";
        }
        const Cells printed = PlanPrintRows(debts, expected);
        for (const std::u16string& shown :
             {std::u16string(u"Creditor Name"), std::u16string(u"Your Order"),
              std::u16string(u"Card"), std::u16string(u"Minimums only"), printed[0][2],
              printed[1][3], std::u16string(u"Total interest"),
              CentsText(expected.avalanche.interestCents)}) {
            EXPECT_NE(words.find(shown), std::u16string::npos);
        }

        FileChooser::setScript([&](const FileChooser::Request& request) {
            // The export suggests Debt Plan.csv; the script saves it as plan.csv in the temporary
            // folder instead.
            EXPECT_EQ(request.suggestedName, u"Debt Plan.csv");
            return std::optional<std::u16string>(
                out.filePath(QStringLiteral("plan.csv")).toStdU16String());
        });
        window.sendCommand(DebtPlanId::Export, Notification::Clicked);
    }));
    QFile csv(out.filePath(QStringLiteral("plan.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The file holds exactly what PlanCsv makes from the same debts and results.
    EXPECT_EQ(csv.readAll().toStdString(), PlanCsv(debts, expected));
    EXPECT_TRUE(messages.empty());
}

} // namespace

} // namespace tallivant::ui
