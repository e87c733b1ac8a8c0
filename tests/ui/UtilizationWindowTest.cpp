/*
 * Tests the credit utilization window opened from the creditor log page. start writes a creditor
 * log and a plan settings file into the fixture's folder, with or without card limits, then starts
 * the program on that page. open installs a modal script, presses the page's Utilization button,
 * and reports whether a window appeared. One test checks the table, the overall and advice
 * sentences, their accessible names, printing, CSV export and resizing against the same figures.
 * The other checks the message shown when no limits are entered.
 */
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "plan/logic/PlanSettings.h"
#include "platform/FileChooser.h"
#include "platform/PrintDialog.h"
#include "tests/support/PrintRecorder.h"
#include "tests/support/ProgramFixture.h"
#include "tests/ui/AccessibleTree.h"
#include "utilization/CUtilizationDialog.h"
#include "utilization/UtilizationTemplate.h"
#include "utilization/logic/Utilization.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
using Cells = std::vector<std::vector<std::u16string>>;

// Visa is over 30 % while all cards together are not; the loan has no limit.
const CreditorCollection kLog = {
    {u"Visa", u"41", u"", 900}, {u"Car loan", u"7", u"", 15000}, {u"Store", u"", u"", 200}};

class UtilizationWindowTest : public ProgramFixture {
protected:
    void start(bool withLimits) {
        write("creditor.sav", CreditorFile::Bytes(kLog));
        // By default the plan has Visa and Store with no limits. withLimits gives Visa 100000
        // cents ($1,000) and Store 900000 cents ($9,000). The car loan is not in the plan.
        PlanSettings settings{0, {{u"Visa", u"41", 1999, 2500}, {u"Store", u"", 0, 0}}};
        if (withLimits) {
            settings.creditors[0].limitCents = 100000;
            settings.creditors[1].limitCents = 900000;
        }
        const std::string json = PlanSettingsJson(settings);
        write(kPlanFileName, std::vector<std::uint8_t>(json.begin(), json.end()));
        startProgram(Page::CreditorLog);
    }
    // Presses Utilization... and runs script on the window; false when none opened.
    bool open(const std::function<void(CUtilizationDialog&)>& script) {
        bool opened = false;
        Dialog::setModalScript([&](Dialog& window) {
            opened = true;
            script(static_cast<CUtilizationDialog&>(window));
        });
        // Clicks the button directly. processEvents lets queued work run before the script is
        // cleared.
        host().page(Page::CreditorLog).itemAs<QPushButton>(CreditorLogId::Utilization)->click();
        QApplication::processEvents();
        Dialog::clearModalScript();
        return opened;
    }
    void write(const char* name, const std::vector<std::uint8_t>& bytes) {
        QFile out(folder.filePath(QString::fromUtf8(name)));
        // A failed ASSERT returns from this helper and leaves the file unwritten.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // Reads each row's display text for the first `columns` columns.
    static Cells shownCells(const QTableView* table, int columns) {
        Cells rows;
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            auto& cells = rows.emplace_back();
            for (int column = 0; column < columns; ++column) {
                cells.push_back(model->data(model->index(row, column)).toString().toStdU16String());
            }
        }
        return rows;
    }
    static QString accessibleName(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
};

TEST_F(UtilizationWindowTest, ShowsPrintsAndExportsTheSameFigures) {
    start(true);
    QTemporaryDir out;
    ASSERT_TRUE(open([&](CUtilizationDialog& window) {
        QTableView* table = window.table();
        EXPECT_EQ(accessibleName(table), QStringLiteral("Utilization"));
        // kBarColumn, used as the count, takes every column before the bar.
        const Cells shown = shownCells(table, CUtilizationDialog::kBarColumn);
        // In the log's order, which is by name.
        EXPECT_EQ(shown, (Cells{{u"Store", u"$200.00", u"$9,000.00", u"2.2%", u"excellent"},
                                {u"Visa", u"$900.00", u"$1,000.00", u"90.0%", u"high"}}));
        // The bar's cell reads as the percent it draws.
        EXPECT_EQ(table->model()
                      ->data(table->model()->index(1, CUtilizationDialog::kBarColumn))
                      .toString(),
                  QStringLiteral("90.0%"));
        // 200 + 900 = 1100 owed against 1000 + 9000 = 10000 in limits, which is 11.0% used.
        EXPECT_EQ(window.itemText(UtilizationId::Overall),
                  u"Overall: $1,100.00 owed of $10,000.00 in limits, 11.0% used (good).");
        // Visa at 30% owes 300, so the payment is 900 - 300 = 600. At 10% it owes 100, so 800.
        // Overall, 10% of 10000 is 1000, so 1100 - 1000 = 100.
        EXPECT_EQ(window.itemText(UtilizationId::Advice),
                  u"Pay $600.00 on Visa to bring it to 30%.\n"
                  u"Pay $800.00 on Visa to bring it to 10%.\n"
                  u"Pay $100.00 across your cards to bring the overall figure to 10%.");
        // A screen reader speaks each sentence itself, found in the window's
        // accessible tree by the objects' names.
        for (const char* name : {"Overall", "WhatToPay"}) {
            QAccessibleInterface* told = FindAccessible(window, QString::fromLatin1(name));
            ASSERT_NE(told, nullptr) << name;
            EXPECT_EQ(told->text(QAccessible::Name).toStdU16String(),
                      window.itemText(std::string_view(name) == "Overall" ? UtilizationId::Overall
                                                                          : UtilizationId::Advice))
                << name;
        }

        // Printed: every cell shown, the overall figures, every sentence.
        auto printer = std::make_shared<PrintRecorder>();
        PrintDialog::setScript([&] { return PrintDialogChoice::device(printer); });
        window.sendCommand(UtilizationId::Print, Notification::Clicked);
        EXPECT_EQ(printer->callsOf(PrintCallKind::StartDoc).at(0).text, kUtilizationCaption);
        std::vector<std::u16string> printed;
        for (const PrintCall& call : printer->callsOf(PrintCallKind::TextOut)) {
            printed.push_back(call.text);
        }
        std::vector<std::u16string> expected(kUtilizationHeadings.begin(),
                                             kUtilizationHeadings.end());
        for (const auto& row : shown) {
            expected.insert(expected.end(), row.begin(), row.end());
        }
        expected.insert(expected.end(),
                        {u"Overall", u"$1,100.00", u"$10,000.00", u"11.0%", u"good",
                         u"Pay $600.00 on Visa to bring it to 30%.",
                         u"Pay $800.00 on Visa to bring it to 10%.",
                         u"Pay $100.00 across your cards to bring the overall figure to 10%."});
        EXPECT_EQ(printed, expected);

        // The export goes to a temporary folder and is read back after the window closes.
        FileChooser::setScript([&](const FileChooser::Request& request) {
            EXPECT_EQ(request.suggestedName, u"Credit Utilization.csv");
            return std::optional<std::u16string>(
                out.filePath(QStringLiteral("use.csv")).toStdU16String());
        });
        window.sendCommand(UtilizationId::Export, Notification::Clicked);

        // The window follows its size: the table takes what is added.
        window.show();
        const int width = table->width();
        const int height = table->height();
        window.resize(window.width() + 200, window.height() + 150);
        QApplication::processEvents();
        EXPECT_EQ(table->width(), width + 200);
        EXPECT_EQ(table->height(), height + 150);
        window.hide();
    }));
    QFile csv(out.filePath(QStringLiteral("use.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The file opens with a UTF-8 byte order mark and ends each line with CRLF. Amounts have no
    // dollar sign or thousands comma, and percents no sign.
    EXPECT_EQ(csv.readAll().toStdString(), "\xEF\xBB\xBF"
                                           "Creditor,Owed,Limit,Used %,Band\r\n"
                                           "Store,200.00,9000.00,2.2,excellent\r\n"
                                           "Visa,900.00,1000.00,90.0,high\r\n"
                                           "Overall,1100.00,10000.00,11.0,good\r\n");
    EXPECT_TRUE(messages.empty());
}

// Without limits the table is empty, the overall line says how to enter them, and Print and Export
// are disabled.
TEST_F(UtilizationWindowTest, WithNoLimitsItSaysHowToEnterThem) {
    start(false);
    ASSERT_TRUE(open([&](CUtilizationDialog& window) {
        EXPECT_EQ(window.itemText(UtilizationId::Overall), kUtilizationNoLimits);
        EXPECT_EQ(window.table()->model()->rowCount(), 0);
        EXPECT_FALSE(window.item(UtilizationId::Print)->isEnabled());
        EXPECT_FALSE(window.item(UtilizationId::Export)->isEnabled());
    }));
}

} // namespace

} // namespace tallivant::ui
