#include "calculators/CPayoffScheduleDialog.h"
#include "calculators/logic/DebtPayoffCalculator.h"
#include "common/CImportPreviewDialog.h"
#include "common/logic/SettingsFile.h"
#include "core/LocalTime.h"
#include "creditors/CAddCreditorDialog.h"
#include "disputes/CDisputeEntryDialog.h"
#include "disputes/CDisputeTrackerWindow.h"
#include "disputes/CYourDetailsDialog.h"
#include "disputes/logic/DisputeFile.h"
#include "monitor/CAddItemDialog.h"
#include "monitor/CScoreHistoryDialog.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/logic/CreditorPlan.h"
#include "plan/logic/PlanCalendar.h"
#include "progress/CProgressDialog.h"
#include "progress/logic/ProgressChart.h"
#include "tests/support/TempDirectory.h"
#include "tests/ui/StubHost.h"
#include "utilization/CUtilizationDialog.h"
#include "utilization/logic/Utilization.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tallivant::ui {

namespace {
// A small laptop's screen, or a dense one at twice the scale, less a taskbar;
// a title bar and borders come on top of the window.
QSize ScreenRoom(qreal ratio) {
    const QSize free = ratio >= 1.5 ? QSize(2560, 1400) : QSize(1366, 720);
    return QSize(static_cast<int>(free.width() / ratio), static_cast<int>(free.height() / ratio)) -
           QSize(16, 48);
}

bool Within(const QSize& size, const QSize& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// The room on the screen the window is on, its frame left out.
QSize ScreenHere(const QWidget& frame) {
    return (frame.screen()->availableGeometry().size() - QSize(16, 48))
        .expandedTo(frame.minimumSize());
}

// The controls the window puts on itself that the keyboard reaches.
std::vector<QWidget*> ControlsOf(Dialog& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(&dialog) && child->isEnabled() &&
            (child->focusPolicy() & Qt::TabFocus) != 0) {
            controls.push_back(child);
        }
    }
    return controls;
}

// What a window laid out by Qt layouts lets the keyboard reach, in tab order
// (a box standing in for another counts once).
std::vector<QWidget*> TabStopsOf(QWidget& window) {
    std::vector<QWidget*> stops;
    for (QWidget* each = window.nextInFocusChain(); each != &window;
         each = each->nextInFocusChain()) {
        if (window.isAncestorOf(each) && each->isVisibleTo(&window) && each->isEnabled() &&
            (each->focusPolicy() & Qt::TabFocus) != 0 && each->focusProxy() == nullptr) {
            stops.push_back(each);
        }
    }
    return stops;
}

// Once the window shows: its least size and the size it opens at fit the
// screen, and made as small as it goes every control can still be scrolled
// to. Then made the size given, for the next run.
void ExpectFitsNow(QWidget& frame, const std::vector<QWidget*>& controls, QSize giveIt) {
    const QSize room = ScreenRoom(frame.devicePixelRatioF());
    EXPECT_TRUE(Within(frame.minimumSize(), room))
        << frame.minimumSize().width() << "x" << frame.minimumSize().height();
    // Opened no larger than the screen it is on.
    EXPECT_TRUE(Within(frame.size(), ScreenHere(frame)))
        << frame.size().width() << "x" << frame.size().height();
    frame.resize(frame.minimumSize());
    QApplication::processEvents();
    // Tabbed to, each control shows, as much of it as the window has room for.
    QApplication::setActiveWindow(&frame);
    const QScrollArea* scroll = nullptr;
    for (const char* name : {"DialogScroll", "WindowScroll"}) {
        if (scroll == nullptr) {
            scroll = frame.findChild<QScrollArea*>(QString::fromLatin1(name));
        }
    }
    EXPECT_FALSE(controls.empty());
    for (QWidget* control : controls) {
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // What stays below the scrolling part is in view in the window.
        const QWidget* view =
            scroll != nullptr && scroll->isAncestorOf(control) ? scroll->viewport() : &frame;
        const QRect shown(view->mapTo(&frame, QPoint(0, 0)), view->size());
        const QRect place(control->mapTo(&frame, QPoint(0, 0)), control->size());
        const QSize seen = (place & shown).size();
        const QSize whole = place.size().boundedTo(shown.size());
        // A pixel may go to centring what is wider than the view.
        EXPECT_GE(seen.width(), whole.width() - 1) << control->metaObject()->className();
        EXPECT_GE(seen.height(), whole.height() - 1) << control->metaObject()->className();
    }
    if (giveIt.isValid()) {
        frame.resize(giveIt);
        QApplication::processEvents();
    }
}

// Runs the window as the program does and checks it once it shows.
void ExpectFits(Dialog& dialog, const char* what, QSize giveIt = {}) {
    SCOPED_TRACE(what);
    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        ASSERT_NE(dialog.window(), &dialog);
        ExpectFitsNow(*dialog.window(), ControlsOf(dialog), giveIt);
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal(nullptr);
    EXPECT_TRUE(looked);
}

void ExpectFits(QDialog& window, const char* what, QSize giveIt = {}) {
    SCOPED_TRACE(what);
    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        const std::vector<QWidget*> stops = TabStopsOf(window);
        // Tab reaches the controls that scroll before those kept below them.
        const auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("WindowScroll"));
        ASSERT_NE(scroll, nullptr);
        const auto below = [scroll](const QWidget* control) {
            return !scroll->isAncestorOf(control);
        };
        const auto firstBelow = std::find_if(stops.begin(), stops.end(), below);
        EXPECT_NE(firstBelow, stops.begin());
        EXPECT_TRUE(std::all_of(firstBelow, stops.end(), below));
        ExpectFitsNow(window, stops, giveIt);
        window.reject();
    });
    window.exec();
    EXPECT_TRUE(looked);
}

// The size a window opens at, or an empty one where the screen has no room
// for the size given it.
template <class Window> QSize OpenedAgain(Window& window, QSize given) {
    QSize opened;
    QTimer::singleShot(0, [&] {
        if (Within(given, ScreenHere(*window.window()))) {
            opened = window.window()->size();
        }
        if constexpr (std::is_base_of_v<Dialog, Window>) {
            window.EndDialog(IDCANCEL);
        } else {
            window.reject();
        }
    });
    if constexpr (std::is_base_of_v<Dialog, Window>) {
        window.DoModal(nullptr);
    } else {
        window.exec();
    }
    return opened;
}

std::vector<BureauSeries> ChartHistory() {
    std::vector<BureauSeries> history(1);
    history[0].bureau = 0;
    for (int month = 1; month <= 6; ++month) {
        DateTime date;
        date.year = 2025;
        date.month = static_cast<std::uint16_t>(month);
        date.day = 15;
        history[0].points.push_back({TimeValueOfDate(date), date, 600 + 10 * month, 10, u""});
    }
    return history;
}

const CreditorCollection kFitLog = {{u"Visa", u"4000-1", u"", 2400},
                                    {u"Store card", u"77", u"", 650},
                                    {u"Car loan", u"C-12", u"", 9000}};
} // namespace

// Every window the tools open, and the entry dialogs, fits a small screen at
// its least size, opens no larger, and scrolls to every control it has; the
// size the user gives a window is the size it opens at next.
TEST(WindowsFitTheScreenTest, EveryWindowFitsAndReachesEveryControl) {
    TempDirectory folder;
    CreditorPlan plan(folder.Path());
    const QSize given(700, 480);
    {
        CDebtPlanDialog window(kFitLog, plan);
        ExpectFits(window, "plan", given);
    }
    {
        CDebtPlanDialog again(kFitLog, plan);
        const QSize opened = OpenedAgain(again, given);
        EXPECT_TRUE(opened.isEmpty() || opened == given);
    }
    DebtPayoffCalculator calculator;
    calculator.ValidateInputs(100, 18, 1000, 0);
    calculator.ComputePayoff();
    CPayoffScheduleDialog schedule(calculator.Schedule());
    ExpectFits(schedule, "pay-off schedule");

    PlanSettings settings;
    settings.creditors.emplace_back(u"Visa", u"4000-1", 0, 0).limitCents = 100000;
    CUtilizationDialog utilization(UtilizationOf(kFitLog, settings));
    ExpectFits(utilization, "utilization");

    BalanceHistory history;
    for (int month = 1; month <= 6; ++month) {
        for (const CreditorRecord& record : kFitLog) {
            history.entries.push_back({{2025, month, 1},
                                       record.creditorName,
                                       record.accountNumber,
                                       std::int64_t{record.amountOwed} * 100 + 1000 * (6 - month),
                                       false,
                                       {}});
        }
    }
    CProgressDialog progress(history, ProjectPlan(kFitLog, settings, CalendarDate{2025, 7, 1}));
    ExpectFits(progress, "progress");

    SettingsFile chartSettings(folder.Path());
    CScoreHistoryDialog chart(ChartHistory(), chartSettings);
    ExpectFits(chart, "score history");

    CImportPreviewDialog::Preview preview;
    preview.caption = u"Import Creditors";
    preview.headings = {u"Name", u"Account number", u"Address", u"Amount owed"};
    preview.addedCount = 1;
    preview.addedText = [](int, int column) { return std::u16string(column == 0 ? u"Visa" : u""); };
    CImportPreviewDialog import(preview);
    ExpectFits(import, "import preview");

    ScoreRecord score;
    CAddItemDialog scoreEntry(&score);
    ExpectFits(scoreEntry, "score entry");
    CreditorRecord creditor;
    CAddCreditorDialog creditorEntry(&creditor);
    ExpectFits(creditorEntry, "creditor entry");

    // The dispute tracker with a few long rows, one selected so that its rule shows.
    DisputeLog disputes;
    for (int i = 0; i < 12; ++i) {
        DisputeRecord& dispute = disputes.disputes.emplace_back();
        dispute.recipient = u"Trans Union";
        dispute.creditor = u"Department store card services of the north east";
        dispute.accountNumber = u"4000-1234-5678-9010";
        dispute.status = DisputeStatus::NoAnswer;
        dispute.dateSent = CalendarDate{2025, 1, 10};
        dispute.firstDelinquency = CalendarDate{2019, 5, 1};
    }
    ASSERT_TRUE(DisputeFile(folder.Path()).Save(disputes).saved);
    StubHost host(folder.Path());
    {
        CDisputeTrackerWindow tracker(host);
        tracker.table()->selectRow(0);
        ExpectFits(tracker, "dispute tracker", given);
    }
    {
        CDisputeTrackerWindow again(host);
        const QSize opened = OpenedAgain(again, given);
        EXPECT_TRUE(opened.isEmpty() || opened == given);
    }
    DisputeRecord dispute = disputes.disputes.front();
    CDisputeEntryDialog disputeEntry(&dispute, {u"Visa"}, CalendarDate{2026, 3, 10});
    disputeEntry.setWindowTitle(QStringLiteral("Edit Dispute"));
    ExpectFits(disputeEntry, "dispute entry");
    CYourDetailsDialog details({u"Ann Example", u"1 Long Road\nSpringfield", u"555-0100"});
    ExpectFits(details, "your details");
}

} // namespace tallivant::ui
