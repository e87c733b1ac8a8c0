/*
 * Checks that three dialogs open at their template size, grow when resized and come back
 * unchanged. ExpectGrowsAndComesBack shows the window and compares each template control with its
 * pixel place. It records every direct child's place and each grower's total column width, then
 * grows the window by kGrowth. There it checks containment, that no new overlaps appear, that the
 * growers and their columns grow, and how the buttons shift. Finally it resizes back and expects
 * every place as before. The plan test also checks the tables and chart the window makes itself,
 * and the order of the buttons under the schedule.
 */
#include "calculators/CPayoffScheduleDialog.h"
#include "calculators/PayoffScheduleTemplate.h"
#include "common/CImportPreviewDialog.h"
#include "common/ImportPreviewTemplate.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/DebtPlanTemplate.h"
#include "platform/ReportList.h"
#include "platform/logic/DialogUnits.h"
#include "tests/support/TempDirectory.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace tallivant::ui {

namespace {
// Pixels added to the width and height when growing, so a button at the bottom right moves by
// exactly (300, 180).
constexpr QSize kGrowth(300, 180);

// X and width convert with the horizontal unit, y and height with the vertical one.
QRect PixelsOf(const Rows::Box& box) {
    return {DialogUnits::toPixelsX(box.x), DialogUnits::toPixelsY(box.y),
            DialogUnits::toPixelsX(box.cx), DialogUnits::toPixelsY(box.cy)};
}

// The window's own controls (not their insides), where they are now.
std::map<QWidget*, QRect> PlacesIn(const QWidget& window) {
    // Keyed by widget pointer so the places before and after can be compared one by one. Hidden
    // children and separate windows are left out.
    std::map<QWidget*, QRect> places;
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(&window)) {
            places[child] = child->geometry();
        }
    }
    return places;
}

// A table's column header, a tree's header, or null for any other view.
const QHeaderView* ColumnHeadings(const QAbstractItemView* view) {
    if (const auto* table = qobject_cast<const QTableView*>(view)) {
        return table->horizontalHeader();
    }
    const auto* tree = qobject_cast<const QTreeView*>(view);
    return tree != nullptr ? tree->header() : nullptr;
}

// The sum of all section widths; 0 for a header with no columns.
int ColumnsWidth(const QHeaderView& header) {
    int width = 0;
    for (int column = 0; column < header.count(); ++column) {
        width += header.sectionSize(column);
    }
    return width;
}

// At its made size every control of the template stands where the template
// puts it, as before windows could grow; larger, the growers grow (their
// columns with them), nothing that stood apart overlaps, everything stays
// inside, each button moves with the edge it sits at; back at the made size
// every control is where it was.
void ExpectGrowsAndComesBack(Dialog& window, const DialogTemplate& made,
                             const std::vector<QAbstractItemView*>& growers,
                             const std::vector<int>& rightButtons,
                             const std::vector<int>& leftButtons) {
    window.show();
    QApplication::processEvents();
    // The template's size in dialog units, converted to pixels.
    const QSize size(DialogUnits::toPixelsX(made.cx), DialogUnits::toPixelsY(made.cy));
    EXPECT_EQ(window.size(), size);
    // The made size is also the minimum, so the window cannot shrink below its template.
    EXPECT_EQ(window.minimumSize(), size);
    for (const ControlTemplate& control : made.controls) {
        const QWidget* widget = window.item(control.id);
        // Drop-down lists are skipped, along with controls that were not created or are hidden.
        if (widget == nullptr || control.kind == ControlKind::DropDownList ||
            !widget->isVisibleTo(&window)) {
            continue;
        }
        EXPECT_EQ(widget->geometry(), PixelsOf({control.x, control.y, control.cx, control.cy}))
            << control.id;
    }
    const std::map<QWidget*, QRect> before = PlacesIn(window);
    std::map<QAbstractItemView*, int> columns;
    for (QAbstractItemView* grower : growers) {
        const QHeaderView* header = ColumnHeadings(grower);
        // A grower without a header records 0; its columns are not checked later.
        columns[grower] = header != nullptr ? ColumnsWidth(*header) : 0;
    }

    window.resize(size + kGrowth);
    QApplication::processEvents();
    const std::map<QWidget*, QRect> after = PlacesIn(window);
    for (const auto& [widget, place] : after) {
        EXPECT_TRUE(window.rect().contains(place)) << widget->objectName().toStdString();
        for (const auto& [other, otherPlace] : after) {
            // Each pair is visited once through pointer order. Pairs that already overlapped at
            // the made size are not checked.
            if (widget < other && !before.at(widget).intersects(before.at(other))) {
                EXPECT_FALSE(place.intersects(otherPlace))
                    << widget->objectName().toStdString() << " and "
                    << other->objectName().toStdString();
            }
        }
    }
    for (QAbstractItemView* grower : growers) {
        EXPECT_GT(grower->width(), before.at(grower).width())
            << grower->accessibleName().toStdString();
        EXPECT_GT(grower->height(), before.at(grower).height())
            << grower->accessibleName().toStdString();
        const QHeaderView* header = ColumnHeadings(grower);
        if (header != nullptr && header->count() > 0) {
            EXPECT_GT(ColumnsWidth(*header), columns[grower]);
        }
    }
    for (int id : rightButtons) {
        // Buttons on the right edge move by the full growth, both across and down.
        EXPECT_EQ(window.item(id)->geometry(),
                  before.at(window.item(id)).translated(kGrowth.width(), kGrowth.height()))
            << id;
    }
    for (int id : leftButtons) {
        // Buttons on the left move down only.
        EXPECT_EQ(window.item(id)->geometry(),
                  before.at(window.item(id)).translated(0, kGrowth.height()))
            << id;
    }

    window.resize(size);
    QApplication::processEvents();
    // Map equality compares every child's rectangle, so even one pixel of drift fails.
    EXPECT_EQ(PlacesIn(window), before);
    window.hide();
}

TEST(ResizableWindowsTest, ThePlanWindowGrowsWithItsTablesAndChart) {
    TempDirectory folder;
    CreditorPlan plan(folder.Path());
    // Two creditors give the tables and chart rows to show.
    CDebtPlanDialog window({{u"Card", u"4000-1", u"", 1000}, {u"Store", u"77", u"", 500}}, plan);
    window.Create();
    ExpectGrowsAndComesBack(window, DebtPlanTemplate(),
                            {window.termsTable(), window.scheduleTable(),
                             window.itemAs<ReportList>(DebtPlanId::SnowballList)},
                            {DebtPlanId::Close}, {DebtPlanId::Print, DebtPlanId::Export});
    // The tables the window makes stand at their places at the made size too,
    // and the three schedule buttons stay under the schedule, in their order.
    EXPECT_EQ(window.termsTable()->geometry(), PixelsOf(DebtPlanPlaces::kTerms));
    EXPECT_EQ(window.chart()->geometry(), PixelsOf(DebtPlanPlaces::kChart));
    EXPECT_EQ(window.scheduleTable()->geometry(), PixelsOf(DebtPlanPlaces::kSchedule));
    window.show();
    // The window was hidden at its made size by the helper, so it is shown again before growing.
    window.resize(window.size() + kGrowth);
    QApplication::processEvents();
    EXPECT_GT(window.chart()->width(), PixelsOf(DebtPlanPlaces::kChart).width());
    EXPECT_GT(window.chart()->height(), PixelsOf(DebtPlanPlaces::kChart).height());
    int left = window.scheduleTable()->x();
    // Starting at the schedule's left edge, each button must start at or after the previous one's
    // right edge. This keeps them in this order and never left of the schedule.
    for (int id : {DebtPlanId::PrintSchedule, DebtPlanId::ExportSchedule,
                   DebtPlanId::ExportCalendar, DebtPlanId::Close}) {
        EXPECT_GE(window.item(id)->x(), left) << id;
        left = window.item(id)->geometry().right();
    }
    window.hide();
}

TEST(ResizableWindowsTest, TheScheduleWindowGrowsWithItsList) {
    DebtPayoffCalculator calculator;
    // Computes a payoff so the schedule window has months to list.
    calculator.ValidateInputs(100, 18, 1000, 0);
    calculator.ComputePayoff();
    CPayoffScheduleDialog window(calculator.Schedule());
    window.Create();
    ExpectGrowsAndComesBack(
        window, PayoffScheduleTemplate(), {window.itemAs<ReportList>(PayoffScheduleId::Months)},
        {PayoffScheduleId::Close}, {PayoffScheduleId::Print, PayoffScheduleId::Export});
}

TEST(ResizableWindowsTest, TheImportPreviewGrowsWithItsThreeLists) {
    CImportPreviewDialog::Preview preview;
    preview.caption = u"Import Creditors";
    preview.headings = {u"Name", u"Amount owed"};
    preview.addedCount = 2;
    // Row 0 reads Visa and other rows Store; every other column reads $1.00.
    preview.addedText = [](int row, int column) {
        return column == 0 ? (row == 0 ? u"Visa" : u"Store") : u"$1.00";
    };
    preview.duplicates = {{u"Car loan", u"$9,000.00"}};
    preview.refused.push_back({5, u"The amount owed is not a number."});
    CImportPreviewDialog window(preview);
    window.Create();
    // OK and Cancel both sit at the right edge, and no button stays at the left.
    ExpectGrowsAndComesBack(window, ImportPreviewTemplate(preview.caption),
                            {window.itemAs<ReportList>(ImportPreviewId::Added),
                             window.itemAs<ReportList>(ImportPreviewId::Duplicates),
                             window.itemAs<ReportList>(ImportPreviewId::Refused)},
                            {ImportPreviewId::Ok, ImportPreviewId::Cancel}, {});
}

} // namespace

} // namespace tallivant::ui
