/*
 * Checks the debt page's payoff schedule window. A scripted modal dialog reads every row of the
 * month list, points the save chooser at a temporary CSV file, and presses Export and then Close,
 * all before the Schedule press returns. The second test checks that inputs which give no schedule
 * raise exactly one message and never open the window.
 */
#include "HostFixture.h"

#include "calculators/DebtCalcTemplate.h"
#include "calculators/PayoffScheduleTemplate.h"
#include "calculators/logic/PayoffScheduleTable.h"
#include "platform/FileChooser.h"
#include "platform/ReportList.h"
#include "tests/support/TempDirectory.h"

#include <QApplication>
#include <QPushButton>

#include <string>

namespace tallivant::ui {

namespace {

class PayoffScheduleTest : public HostFixture {
protected:
    // Clears both scripts so that a handler capturing this test's locals cannot run in a later
    // test.
    void TearDown() override {
        Dialog::clearModalScript();
        FileChooser::clearScript();
        HostFixture::TearDown();
    }
    // Switches to the debt page first, so the three boxes written belong to the page that is
    // showing.
    ChildPage& debtPage(std::u16string payment, std::u16string rate, std::u16string balance) {
        host().SwitchPage(Page::DebtPayoff);
        ChildPage& page = host().page(Page::DebtPayoff);
        page.setItemText(DebtCalcId::MonthlyPayment, payment);
        page.setItemText(DebtCalcId::InterestPercentage, rate);
        page.setItemText(DebtCalcId::Balance, balance);
        return page;
    }
    // processEvents lets the work queued by the click finish before the test reads the page.
    void pressSchedule(ChildPage& page) {
        page.itemAs<QPushButton>(DebtCalcId::Schedule)->click();
        QApplication::processEvents();
    }
};

TEST_F(PayoffScheduleTest, ListsEveryMonthOfThePagesOwnResultAndExportsIt) {
    ChildPage& page = debtPage(u"100", u"18", u"1000");
    TempDirectory out;
    std::vector<ReportListModel::Row> rows;
    // The script runs while the window is open. Because rows and out are captured by reference,
    // they are filled before pressSchedule returns.
    Dialog::setModalScript([&](Dialog& window) {
        const ReportListModel& shown = window.itemAs<ReportList>(PayoffScheduleId::Months)->model();
        for (int row = 0; row < shown.rowCount(); ++row) {
            ReportListModel::Row cells;
            for (int column = 0; column < shown.columnCount(); ++column) {
                cells.push_back(shown.text(row, column));
            }
            rows.push_back(cells);
        }
        // Set inside the modal script, so it answers only the Export press. The path is widened to
        // UTF-16 one byte per unit.
        FileChooser::setScript([&](const FileChooser::Request& request) {
            EXPECT_TRUE(request.forSaving);
            const std::string path = out.File("s.csv");
            return std::optional<std::u16string>(std::u16string(path.begin(), path.end()));
        });
        window.sendCommand(PayoffScheduleId::Export, Notification::Clicked);
        window.sendCommand(PayoffScheduleId::Close, Notification::Clicked);
    });
    pressSchedule(page);

    // The page shows its result, and the list has a row for each of its months.
    EXPECT_EQ(page.itemText(DebtCalcId::MonthsLeft), u"11");
    // Eleven months, then a Total row, then a last row whose interest column matches the page's
    // Interest Paid per Month.
    ASSERT_EQ(rows.size(), 11u + 2u);
    // Month 1 worked through: 18% a year is 1.5% a month, so interest is 1000 x 1.5% = 15.00,
    // principal is 100 - 15 = 85.00, and the balance left is 1000 - 85 = 915.00.
    EXPECT_EQ(rows[0], (ReportListModel::Row{u"1", u"$100.00", u"$15.00", u"$85.00", u"$915.00"}));
    EXPECT_EQ(rows[10][4], u"$0.00");
    EXPECT_EQ(rows[11][0], u"Total");
    EXPECT_EQ(rows[12][2], page.itemText(DebtCalcId::InterestPerMonth));
    EXPECT_TRUE(messages.empty());

    const std::vector<std::uint8_t> written = out.Read("s.csv");
    const std::string text(written.begin(), written.end());
    // 45 characters: the 3-byte UTF-8 byte order mark, the 40-character heading and CRLF.
    EXPECT_EQ(text.substr(0, 45), "\xEF\xBB\xBF"
                                  "Month,Payment,Interest,Principal,Balance\r\n");
    // In the CSV, the average row holds the average interest with six decimals rather than as
    // money, and leaves the other columns empty.
    EXPECT_NE(text.find("Average,,8.329335,,\r\n"), std::string::npos);
}

TEST_F(PayoffScheduleTest, SaysWhyInsteadOfOpeningAnEmptyWindow) {
    int opened = 0;
    Dialog::setModalScript([&](Dialog&) { ++opened; });
    struct Case {
        std::u16string payment;
        std::u16string message;
    };
    // A payment of 0 lacks an input. A payment of 15 only equals the first month's interest of
    // 15.00 on 1000 at 18%, so the balance never falls.
    const Case cases[] = {
        {u"0", std::u16string(kScheduleNeedsInputs)},
        {u"15", std::u16string(kDebtLimitMessage)},
    };
    for (const Case& c : cases) {
        messages.clear();
        ChildPage& page = debtPage(c.payment, u"18", u"1000");
        pressSchedule(page);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        // Each refused case also leaves Months Left showing the undefined text.
        EXPECT_EQ(page.itemText(DebtCalcId::MonthsLeft), kDebtUndefinedText);
    }
    EXPECT_EQ(opened, 0);
}

} // namespace

} // namespace tallivant::ui
