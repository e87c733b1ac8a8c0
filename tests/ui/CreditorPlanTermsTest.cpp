/*
 * Runs the program in a scratch folder seeded with a creditor log, a plan settings file and a
 * balance history file, then drives the plan, utilization and progress windows through scripted
 * modal dialogs and compares the text each one shows. The fixture writes and reads the folder's
 * files, presses a page button while a script handles the dialog it opens, selects and edits list
 * rows, and flattens each window's figures into an ordered list of strings. Each test captures
 * figures, changes creditors by renaming, renumbering, deleting or importing, restarts the
 * program, and checks the figures again. It also checks the saved files, the messages shown and
 * any files set aside.
 */
#include "common/ImportPreviewTemplate.h"
#include "creditors/AddCreditorTemplate.h"
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/DebtPlanTemplate.h"
#include "plan/PlanTermsModel.h"
#include "plan/logic/PlanSettings.h"
#include "platform/ChartView.h"
#include "platform/FileChooser.h"
#include "platform/ReportList.h"
#include "progress/CProgressDialog.h"
#include "progress/ProgressTemplate.h"
#include "progress/logic/BalanceHistory.h"
#include "progress/logic/BalanceHistoryFile.h"
#include "tests/support/ProgramFixture.h"
#include "utilization/CUtilizationDialog.h"
#include "utilization/UtilizationTemplate.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
using Texts = std::vector<std::u16string>;

// Limit is left empty when omitted, as for the car loan. Amounts are in cents and the rate in
// hundredths of a percent, so a rate of 2999 shows as "29.99" and a limit of 200000 counts as
// $2,000.00.
CreditorPlanTerms Terms(std::u16string name, std::u16string account, std::int64_t rate,
                        std::int64_t minimum, std::optional<std::int64_t> limit = std::nullopt) {
    CreditorPlanTerms terms(std::move(name), std::move(account), rate, minimum);
    terms.limitCents = limit;
    return terms;
}

// The program in a folder of its own, its windows run through scripts: what
// each shows is read as text, and the files beside the log are read back.
class CreditorPlanTermsTest : public ProgramFixture {
protected:
    void TearDown() override {
        // Cleared before the base teardown so a chooser script from one test cannot answer a later
        // test's file request.
        FileChooser::clearScript();
        ProgramFixture::TearDown();
    }

    void write(const char* name, const std::string& text) {
        // Truncate replaces any earlier contents. A failed open ends only this helper, so the
        // caller carries on.
        QFile out(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.data(), static_cast<qint64>(text.size()));
    }
    void writeLog(const CreditorCollection& log) {
        // Writes under creditor.sav, one of the three names keptAside treats as belonging to the
        // folder.
        const std::vector<std::uint8_t> bytes = CreditorFile::Bytes(log);
        write("creditor.sav", std::string(bytes.begin(), bytes.end()));
    }
    std::string read(const char* name) const {
        QFile in(folder.filePath(QString::fromUtf8(name)));
        // A missing or unreadable file reads as an empty string rather than failing here.
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
    }
    // Calls value() on the parse result, so the test depends on the saved plan parsing.
    PlanSettings savedPlan() const { return ParsePlanSettings(read(kPlanFileName)).value(); }
    std::vector<BalanceEntry> savedHistory() const {
        BalanceHistoryFile history(folder.path().toStdString());
        // A load error is recorded as a test failure, but the entries are still returned for
        // comparison.
        EXPECT_EQ(history.Load().error, u"");
        return history.history().entries;
    }
    // The files of the folder besides the three kept there.
    QStringList keptAside() const {
        // Whatever remains after removing the three kept names was set aside by the program, such
        // as a damaged copy, or written by the test, such as in.csv.
        QStringList names = QDir(folder.path()).entryList(QDir::Files);
        for (const char* name : {"creditor.sav", kPlanFileName, kBalanceHistoryFileName}) {
            names.removeAll(QString::fromUtf8(name));
        }
        return names;
    }

    ChildPage& page() { return host().page(Page::CreditorLog); }
    // Presses button and runs script on the window it opens; false when none opened.
    template <typename Window> bool press(int button, const std::function<void(Window&)>& script) {
        bool opened = false;
        // The script must be installed before the click, because the dialog runs inside it, and
        // cleared afterwards so later dialogs are not scripted.
        Dialog::setModalScript([&](Dialog& window) {
            opened = true;
            // The caller's Window type must match the dialog the button opens.
            script(static_cast<Window&>(window));
        });
        page().itemAs<QPushButton>(button)->click();
        // Lets work queued by the click finish before the script is removed.
        QApplication::processEvents();
        Dialog::clearModalScript();
        return opened;
    }
    void selectRow(int row) {
        auto& list = *page().itemAs<ReportList>(CreditorLogId::List);
        // Clicks the centre of the row's first cell, in viewport coordinates, as a user would.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                          list.visualRect(list.model().index(row, 0)).center());
        QApplication::processEvents();
    }
    // Edits the row's name and account number in the entry dialog.
    void edit(int row, const std::u16string& name, const std::u16string& account) {
        // Edit acts on the selected row, so the selection comes first. The assert fails the test
        // when no entry dialog opened.
        selectRow(row);
        ASSERT_TRUE(press<Dialog>(CreditorLogId::Edit, [&](Dialog& entry) {
            entry.setItemText(AddCreditorId::Name, name);
            entry.setItemText(AddCreditorId::Account, account);
            entry.sendCommand(IDOK, Notification::Clicked);
        }));
    }

    static Texts cellsOf(const QAbstractItemModel& model) {
        Texts cells;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                // Flattened row by row, so a 2×3 model gives row 0's three cells and then row 1's.
                cells.push_back(model.data(model.index(row, column)).toString().toStdU16String());
            }
        }
        return cells;
    }
    // Every figure the plan window shows: the terms, each strategy's order
    // and what it comes to, the comparison and the schedule.
    Texts planFigures() {
        Texts figures;
        // The order is fixed, with tables first, then the three strategy lists, then five texts,
        // so that figure lists from separate runs line up index by index.
        press<CDebtPlanDialog>(CreditorLogId::Plan, [&](CDebtPlanDialog& window) {
            for (const QTableView* table :
                 {window.termsTable(), window.comparisonTable(), window.scheduleTable()}) {
                const Texts cells = cellsOf(*table->model());
                figures.insert(figures.end(), cells.begin(), cells.end());
            }
            for (int id :
                 {DebtPlanId::AvalancheList, DebtPlanId::SnowballList, DebtPlanId::YourOrderList}) {
                const Texts cells = cellsOf(window.itemAs<ReportList>(id)->model());
                figures.insert(figures.end(), cells.begin(), cells.end());
            }
            for (int id :
                 {DebtPlanId::AvalancheInterest, DebtPlanId::SnowballInterest,
                  DebtPlanId::YourOrderInterest, DebtPlanId::YourOrderFinish, DebtPlanId::Status}) {
                figures.push_back(window.itemText(id));
            }
        });
        return figures;
    }
    Texts utilizationFigures() {
        Texts figures;
        press<CUtilizationDialog>(CreditorLogId::Utilization, [&](CUtilizationDialog& window) {
            figures = cellsOf(*window.table()->model());
            // The overall summary is appended last, which is why the tests read it with back().
            figures.push_back(window.itemText(UtilizationId::Overall));
        });
        return figures;
    }
    // Progress in words, each creditor's line with it.
    std::u16string progressWords() {
        std::u16string words;
        press<CProgressDialog>(CreditorLogId::Progress, [&](CProgressDialog& window) {
            // Checked so that the words include a line for each creditor.
            window.eachCreditorBox()->setChecked(true);
            const ChartView* view = window.chartView();
            // Falls back to the Chart item's text when no chart view exists.
            words = view != nullptr ? view->accessibleDescription().toStdU16String()
                                    : window.itemText(ProgressId::Chart);
        });
        return words;
    }
};

TEST_F(CreditorPlanTermsTest, RenamingRenumberingAndDeletingCarryTermsAndHistoryEverywhere) {
    writeLog({{u"Visa", u"41", u"", 900},
              {u"Store Card", u"55", u"", 1200},
              {u"Car loan", u"C-1", u"", 9000}});
    // The terms are in a different order from the log, so the test can check that the saved file
    // keeps its own order.
    PlanSettings plan{80000,
                      {Terms(u"Store Card", u"55", 2499, 4000, 200000),
                       Terms(u"Visa", u"41", 1999, 2500, 100000),
                       Terms(u"Car loan", u"C-1", 600, 30000)}};
    plan.creditors[0].priority = 2;
    // Store Card carries a priority and an unknown key, both of which must survive the rename.
    plan.creditors[0].otherKeys = {{"colour", "\"blue\""}};
    write(kPlanFileName, PlanSettingsJson(plan));
    const auto entry = [](int month, std::u16string name, std::u16string account,
                          std::int64_t cents) {
        // Each entry is dated the 10th of the given 2026 month, with the flag false.
        return BalanceEntry{
            {2026, month, 10}, std::move(name), std::move(account), cents, false, {}};
    };
    const std::vector<BalanceEntry> history = {
        entry(1, u"Car loan", u"C-1", 950000),  entry(1, u"Store Card", u"55", 150000),
        entry(1, u"Visa", u"41", 100000),       entry(2, u"Car loan", u"C-1", 900000),
        entry(2, u"Store Card", u"55", 120000), entry(2, u"Visa", u"41", 90000)};
    write(kBalanceHistoryFileName, BalanceHistoryJson({history, {}}));
    startProgram(Page::CreditorLog);
    const Texts planBefore = planFigures();
    const Texts usedBefore = utilizationFigures();
    const std::u16string progressBefore = progressWords();
    // Confirms the old name appears in the progress text. 150000 cents in January shows as "from
    // $1,500.00".
    ASSERT_NE(progressBefore.find(u"\nStore Card (55): from $1,500.00"), std::u16string::npos);

    // Renamed, then re-numbered: the same figures everywhere under the new name.
    const auto renamed = [](Texts texts, const std::u16string& account) {
        for (std::u16string& text : texts) {
            if (text == u"Store Card") {
                text = u"Store Card Gold";
            } else if (text == u"55") {
                text = account;
            }
        }
        return texts;
    };
    // The first edit keeps account 55, so only the name changes between the two comparisons.
    edit(1, u"Store Card Gold", u"55");
    EXPECT_EQ(planFigures(), renamed(planBefore, u"55"));
    edit(1, u"Store Card Gold", u"55-9");
    const Texts planAfter = planFigures();
    EXPECT_EQ(planAfter, renamed(planBefore, u"55-9"));
    const Texts usedAfter = utilizationFigures();
    EXPECT_EQ(usedAfter, renamed(usedBefore, u"55-9"));
    std::u16string progressAfter = progressBefore;
    // 15 is the length of "Store Card (55)".
    progressAfter.replace(progressAfter.find(u"Store Card (55)"), 15, u"Store Card Gold (55-9)");
    EXPECT_EQ(progressWords(), progressAfter);

    // The files hold each creditor's terms once, under its name now, keys of
    // other tools with them, and its history with no break.
    PlanSettings expected = plan;
    expected.creditors[0].name = u"Store Card Gold";
    expected.creditors[0].accountNumber = u"55-9";
    EXPECT_EQ(read(kPlanFileName), PlanSettingsJson(expected));
    std::vector<BalanceEntry> moved = history;
    for (BalanceEntry& e : moved) {
        if (e.name == u"Store Card") {
            e.name = u"Store Card Gold";
            e.accountNumber = u"55-9";
        }
    }
    EXPECT_EQ(savedHistory(), moved);

    // A restart reads everything back from the files, so the figures must match those shown before
    // it.
    startProgram(Page::CreditorLog);
    EXPECT_EQ(planFigures(), planAfter);
    EXPECT_EQ(utilizationFigures(), usedAfter);
    EXPECT_EQ(progressWords(), progressAfter);

    // A delete takes the terms away; the history tells that Visa left today.
    selectRow(2);
    page().itemAs<QPushButton>(CreditorLogId::Delete)->click();
    // Index 1 of the plan's creditors is Visa.
    expected.creditors.erase(expected.creditors.begin() + 1);
    EXPECT_EQ(savedPlan(), expected);
    const QDate today = QDate::currentDate();
    // The closing entry is dated today with 0 cents and the flag true.
    moved.push_back({{today.year(), today.month(), today.day()}, u"Visa", u"41", 0, true, {}});
    EXPECT_EQ(savedHistory(), moved);
    // Only Store Card Gold has a limit left: $1,200 owed of 200000 cents, or $2,000, gives 60.0%.
    EXPECT_EQ(utilizationFigures().back(), u"Overall: $1,200.00 owed of $2,000.00 in limits, "
                                           u"60.0% used (high).");
    EXPECT_TRUE(messages.empty());
    // No damaged copies or other stray files appeared.
    EXPECT_EQ(keptAside(), QStringList());
}

TEST_F(CreditorPlanTermsTest, ThePlanDependsOnlyOnWhatItShowsAndAnImportTakesUpKeptTerms) {
    // No priorities: "Your order" is the order shown, by name, whatever the
    // log's own order. Aardvark's terms wait for it to come into the log.
    writeLog({{u"Visa", u"41", u"", 3000}, {u"Bank", u"1", u"", 3000}});
    write(kPlanFileName,
          PlanSettingsJson({50000,
                            {Terms(u"Bank", u"1", 1800, 10000), Terms(u"Visa", u"41", 900, 10000),
                             Terms(u"Aardvark", u"", 2999, 10000)}}));
    startProgram(Page::CreditorLog);
    // Computing with a budget saves the plan. Aardvark's terms are still in the file even though
    // it is not in the log.
    ASSERT_TRUE(press<CDebtPlanDialog>(CreditorLogId::Plan, [](CDebtPlanDialog& window) {
        window.setItemText(DebtPlanId::Budget, u"600");
        window.sendCommand(DebtPlanId::Compute, Notification::Clicked);
    }));
    EXPECT_EQ(savedPlan().creditors.size(), 3u);

    const std::string csv = folder.filePath(QStringLiteral("in.csv")).toStdString();
    // One CSV row: Aardvark, with no account number, owing 3000.
    write("in.csv", "Creditor Name,Account Number,Amount Owed\r\nAardvark,,3000\r\n");
    FileChooser::setScript([&csv](const FileChooser::Request&) {
        return std::optional<std::u16string>(std::u16string(csv.begin(), csv.end()));
    });
    ASSERT_TRUE(press<Dialog>(CreditorLogId::Import, [](Dialog& preview) {
        // Accepting the preview adds the row, bringing the list to three.
        preview.sendCommand(IDOK, Notification::Clicked);
    }));
    ASSERT_EQ(page().itemAs<ReportList>(CreditorLogId::List)->model().rowCount(), 3);

    const Texts imported = planFigures();
    ASSERT_GE(imported.size(), PlanTermsModel::ColumnCount * 3);
    // Sorted by name, Aardvark's kept terms come first, with 2999 shown as "29.99". Bank's row
    // starts ColumnCount cells later.
    EXPECT_EQ(imported[0], u"Aardvark");
    EXPECT_EQ(imported[PlanTermsModel::Rate], u"29.99");
    EXPECT_EQ(imported[PlanTermsModel::ColumnCount], u"Bank");
    const Texts used = utilizationFigures();
    const std::u16string progress = progressWords();

    startProgram(Page::CreditorLog);
    // After a restart, the imported creditor's terms and figures come back unchanged.
    EXPECT_EQ(planFigures(), imported);
    EXPECT_EQ(utilizationFigures(), used);
    EXPECT_EQ(progressWords(), progress);
    EXPECT_EQ(savedPlan().creditors.size(), 3u);
    EXPECT_TRUE(messages.empty());
    // Only the test's own CSV is left beside the kept files.
    EXPECT_EQ(keptAside(), QStringList{QStringLiteral("in.csv")});
}

TEST_F(CreditorPlanTermsTest, OnePlanServesEveryWindowAndADamagedFileIsToldOfOnce) {
    writeLog({{u"Card", u"", u"", 500}});
    // Truncated JSON, so the plan file cannot be parsed.
    const std::string damaged = "{\"version\": 2, \"budgetCents\": 5";
    write(kPlanFileName, damaged);
    startProgram(Page::CreditorLog);
    // Both windows read the damaged plan, but only one message appears, under the caption of the
    // first window to read it.
    utilizationFigures();
    progressWords();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, kUtilizationCaption);
    ASSERT_TRUE(press<CDebtPlanDialog>(CreditorLogId::Plan, [](CDebtPlanDialog& window) {
        QAbstractItemModel* terms = window.termsTable()->model();
        // Editing the first row's limit makes the plan window save.
        terms->setData(terms->index(0, PlanTermsModel::Limit), QStringLiteral("1000"),
                       Qt::EditRole);
    }));
    // The plan's first save keeps the damaged file aside, once.
    ASSERT_EQ(messages.size(), 2u);
    // The copy set aside takes the suffix -1 and holds the damaged bytes unchanged.
    EXPECT_EQ(read("creditor-plan.json.damaged-1"), damaged);
    // The other windows read the terms the plan window keeps at once.
    EXPECT_EQ(utilizationFigures().back(),
              u"Overall: $500.00 owed of $1,000.00 in limits, 50.0% used (high).");
    // The entered "1000" is stored as 100000 cents.
    EXPECT_EQ(savedPlan().creditors.at(0).limitCents, 100000);
    // The save shows no further message.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(keptAside(), QStringList{QStringLiteral("creditor-plan.json.damaged-1")});
}

} // namespace

} // namespace tallivant::ui
