#include "monitor/CredMonTemplate.h"
#include "tests/ui/AccessibleTree.h"
#include "tests/ui/CreditMonitorFixture.h"

#include <QAccessible>
#include <QDate>
#include <QLabel>

namespace tallivant::ui {

namespace {

class LastCheckedLineTest : public CreditMonitorFixture {};

DateTime DaysBeforeToday(int days) {
    const QDate date = QDate::currentDate().addDays(-days);
    DateTime time;
    time.year = static_cast<std::uint16_t>(date.year());
    time.month = static_cast<std::uint16_t>(date.month());
    time.day = static_cast<std::uint16_t>(date.day());
    time.hour = 12;
    return time;
}

// The line follows the log as it changes, names every bureau whatever the
// filter shows, and a screen reader hears the whole sentences with the dates.
TEST_F(LastCheckedLineTest, FollowsTheLogAndIsToldWholeToAScreenReader) {
    start(ScoreCollection{{1, DaysBeforeToday(41), u"", 700, 0, u""},
                          {0, DaysBeforeToday(1), u"", 650, 0, u""}});
    auto* line = page().itemAs<QLabel>(CredMonId::LastChecked);
    ASSERT_NE(line, nullptr);
    // Cut to its box where the font is wide: what shows is the line's start.
    const QString whole = QStringLiteral(
        "Last checked: Equifax 1 day ago, Experian 41 days ago, Trans Union not yet, FICO not yet");
    EXPECT_TRUE(line->text() == whole || whole.startsWith(line->text().chopped(1)))
        << line->text().toStdString();
    // However much shows, a screen reader hears the whole line, then the dates.
    QAccessibleInterface* told = FindAccessible(page(), QStringLiteral("LastChecked"));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text(QAccessible::Name), whole);
    const QString experian =
        QStringLiteral("Experian: checked 41 days ago, on ") +
        QDate::currentDate().addDays(-41).toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral(".");
    EXPECT_TRUE(told->text(QAccessible::Description).contains(experian));
    EXPECT_TRUE(line->toolTip().contains(QStringLiteral("Trans Union: not checked yet.")));

    chooseFilter(1); // Equifax alone: the line still tells of every bureau
    EXPECT_TRUE(line->toolTip().contains(experian));

    answerEntryDialog({2, DaysBeforeToday(0), u"", u"720", u""});
    click(CredMonId::Add);
    EXPECT_TRUE(line->toolTip().contains(QStringLiteral("Trans Union: checked today, on ")));
}

} // namespace

} // namespace tallivant::ui
