#include "calculators/CPayoffScheduleDialog.h"
#include "calculators/logic/DebtPayoffCalculator.h"
#include "common/CImportPreviewDialog.h"
#include "common/logic/SettingsFile.h"
#include "core/LocalTime.h"
#include "creditors/CAddCreditorDialog.h"
#include "creditors/CDebtPlanDialog.h"
#include "creditors/CProgressDialog.h"
#include "creditors/CUtilizationDialog.h"
#include "creditors/logic/CreditorPlan.h"
#include "creditors/logic/PlanCalendar.h"
#include "creditors/logic/ProgressChart.h"
#include "creditors/logic/Utilization.h"
#include "monitor/CAddItemDialog.h"
#include "monitor/CScoreHistoryDialog.h"
#include "tests/support/TempDirectory.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Runs the window as the program does and, once it shows: its least size and
// the size it opens at fit the screen, and made as small as it goes every
// control can still be scrolled to. Then made the size given, for the next run.
void ExpectFits(Dialog& dialog, const char* what, QSize giveIt = {}) {
    SCOPED_TRACE(what);
    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        QWidget* frame = dialog.window();
        ASSERT_NE(frame, &dialog);
        const QSize room = ScreenRoom(frame->devicePixelRatioF());
        EXPECT_TRUE(Within(frame->minimumSize(), room))
            << frame->minimumSize().width() << "x" << frame->minimumSize().height();
        // Opened no larger than the screen it is on.
        EXPECT_TRUE(Within(frame->size(), ScreenHere(*frame)))
            << frame->size().width() << "x" << frame->size().height();
        frame->resize(frame->minimumSize());
        QApplication::processEvents();
        // Tabbed to, each control shows, as much of it as the window has room for.
        QApplication::setActiveWindow(frame);
        auto* scroll = frame->findChild<QScrollArea*>();
        const QWidget* view = scroll != nullptr ? scroll->viewport() : frame;
        for (QWidget* control : ControlsOf(dialog)) {
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect shown(view->mapTo(frame, QPoint(0, 0)), view->size());
            const QRect place(control->mapTo(frame, QPoint(0, 0)), control->size());
            const QSize seen = (place & shown).size();
            const QSize whole = place.size().boundedTo(shown.size());
            // A pixel may go to centring what is wider than the view.
            EXPECT_GE(seen.width(), whole.width() - 1) << control->objectName().toStdString();
            EXPECT_GE(seen.height(), whole.height() - 1) << control->objectName().toStdString();
        }
        if (giveIt.isValid()) {
            frame->resize(giveIt);
            QApplication::processEvents();
        }
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal(nullptr);
    EXPECT_TRUE(looked);
}

std::vector<BureauSeries> ChartHistory() {
    std::vector<BureauSeries> history(1);
    history[0].bureau = 0;
    for (int month = 1; month <= 6; ++month) {
        SystemTime date;
        date.wYear = 2025;
        date.wMonth = static_cast<std::uint16_t>(month);
        date.wDay = 15;
        history[0].points.push_back({TimeValueOfDate(date), date, 600 + 10 * month, 10, u""});
    }
    return history;
}

const CreditorCollection kLog = {{u"Visa", u"4000-1", u"", 2400},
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
        CDebtPlanDialog window(kLog, plan);
        ExpectFits(window, "plan", given);
    }
    {
        CDebtPlanDialog again(kLog, plan);
        QSize opened;
        bool room = false;
        QTimer::singleShot(0, [&] {
            opened = again.window()->size();
            room = Within(given, ScreenHere(*again.window()));
            again.EndDialog(IDCANCEL);
        });
        again.DoModal(nullptr);
        // Where the screen has room for it.
        if (room) {
            EXPECT_EQ(opened, given);
        }
    }
    DebtPayoffCalculator calculator;
    calculator.ValidateInputs(100, 18, 1000, 0);
    calculator.ComputePayoff();
    CPayoffScheduleDialog schedule(calculator.Schedule());
    ExpectFits(schedule, "pay-off schedule");

    PlanSettings settings;
    settings.creditors.emplace_back(u"Visa", u"4000-1", 0, 0).limitCents = 100000;
    CUtilizationDialog utilization(UtilizationOf(kLog, settings));
    ExpectFits(utilization, "utilization");

    BalanceHistory history;
    for (int month = 1; month <= 6; ++month) {
        for (const CreditorRecord& record : kLog) {
            history.entries.push_back({{2025, month, 1},
                                       record.creditorName,
                                       record.accountNumber,
                                       std::int64_t{record.amountOwed} * 100 + 1000 * (6 - month),
                                       false,
                                       {}});
        }
    }
    CProgressDialog progress(history, ProjectPlan(kLog, settings, CalendarDate{2025, 7, 1}));
    ExpectFits(progress, "progress");

    SettingsFile chartSettings(folder.Path());
    chartSettings.Load();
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
}
