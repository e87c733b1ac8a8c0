/*
 * Runs the debt plan window, where each creditor's terms, a budget, a first month and extra
 * payments are edited. The window computes payoff under the three strategies and minimums only,
 * then shows, prints and exports the outcome. OnInitDialog builds the tables and the chart that
 * the template lacks, and wires the notifications. Edits go through OnTermsChanged, OnBudgetEdited
 * and OnStrategyChanged into Compute. Compute either stores results_ and resultDebts_ and calls
 * ShowResults, or calls ClearResults with the reason. The print and export handlers compute first
 * when no results are held. savedBudgetCents_ and savedFirstMonth_ hold what SavePlan last saved,
 * so later saves happen only on a difference.
 */
#include "plan/CDebtPlanDialog.h"

#include "common/ExportFile.h"
#include "common/PrintJob.h"
#include "common/ShowSaveResult.h"
#include "common/logic/PrintLayout.h"
#include "core/PrintDevice.h"
#include "plan/DebtPlanTemplate.h"
#include "plan/PlanExtrasModel.h"
#include "plan/PlanTermsModel.h"
#include "plan/PlanTextTableModel.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanIcs.h"
#include "plan/logic/PlanMatching.h"
#include "plan/logic/PlanSchedule.h"
#include "plan/logic/PlanTarget.h"
#include "platform/ChartView.h"
#include "platform/ColumnShares.h"
#include "platform/EditableTable.h"
#include "platform/InputNotice.h"
#include "platform/MessageBoxes.h"
#include "platform/ReportList.h"
#include "platform/logic/DialogUnits.h"

#include <QChart>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableView>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <utility>

namespace tallivant::plan {

namespace {
// A4 turned across inside usual margins, in tenths of a millimetre, for a
// printer that does not tell its paper.
const QSize kPaperAcross(kUsualPrintableDepth, kUsualPrintableWidth);

// Read inside each print job, so the date printed is the day the print-out is made.
CalendarDate PrintedToday() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// Template boxes are in dialog units. x and width convert horizontally, y and height vertically.
QRect PixelsOf(const Rows::Box& box) {
    return {DialogUnits::toPixelsX(box.x), DialogUnits::toPixelsY(box.y),
            DialogUnits::toPixelsX(box.cx), DialogUnits::toPixelsY(box.cy)};
}

// Gives three column widths: fixed order and month columns, with the middle column taking what is
// left of the inner width. The inner width is the list's width less both frames and 12 dialog
// units.
void SetUpOrderList(ReportList& list) {
    std::vector<std::u16string> headings(kPlanOrderHeadings.begin(), kPlanOrderHeadings.end());
    const int width = list.width() - 2 * list.frameWidth() - DialogUnits::toPixelsX(12);
    const int orderWidth = DialogUnits::toPixelsX(22);
    // Room for "Month 123 (Sep 2037)".
    const int monthWidth =
        list.fontMetrics().horizontalAdvance(QStringLiteral("Month 123 (Sep 2037)")) +
        DialogUnits::toPixelsX(8);
    list.setColumns(headings, {orderWidth, width - orderWidth - monthWidth, monthWidth});
}

// A read-only table the window makes at a place of its template.
QTableView* MakeTextTable(QWidget* parent, QAbstractItemModel* model, const Rows::Box& place,
                          const QString& name) {
    // Made with the window as its Qt parent, so the window deletes it.
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->setGeometry(PixelsOf(place));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    // Each row is the font's line height plus 6 pixels tall.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setAccessibleName(name);
    table->setFocusPolicy(Qt::StrongFocus);
    return table;
}

// The month after today's: a plan made now starts with the next payment.
int NextCalendarMonth() {
    const QDate today = QDate::currentDate();
    // One past the number that CalendarMonth gives for the current year and month.
    return CalendarMonth(today.year(), today.month()) + 1;
}
} // namespace

CDebtPlanDialog::CDebtPlanDialog(const CreditorCollection& creditors, CreditorPlan& plan)
    : Dialog(DebtPlanTemplate()), plan_(plan), creditors_(creditors) {}

void CDebtPlanDialog::OnInitDialog() {
    // Budget and first-month edits both recompute quietly through OnBudgetEdited. Leaving those
    // boxes saves them through the editingFinished connections made below.
    on(DebtPlanId::Compute, Notification::Clicked, &CDebtPlanDialog::OnCompute);
    on(DebtPlanId::Print, Notification::Clicked, &CDebtPlanDialog::OnPrint);
    on(DebtPlanId::Export, Notification::Clicked, &CDebtPlanDialog::OnExport);
    on(DebtPlanId::Budget, Notification::EditChange, &CDebtPlanDialog::OnBudgetEdited);
    on(DebtPlanId::FirstMonth, Notification::EditChange, &CDebtPlanDialog::OnBudgetEdited);
    on(DebtPlanId::AddExtra, Notification::Clicked, &CDebtPlanDialog::OnAddExtra);
    on(DebtPlanId::RemoveExtra, Notification::Clicked, &CDebtPlanDialog::OnRemoveExtra);
    on(DebtPlanId::Strategy, Notification::SelChange, &CDebtPlanDialog::OnStrategyChanged);
    on(DebtPlanId::FindBudget, Notification::Clicked, &CDebtPlanDialog::OnFindBudget);
    on(DebtPlanId::UseBudget, Notification::Clicked, &CDebtPlanDialog::OnUseBudget);
    on(DebtPlanId::PrintSchedule, Notification::Clicked, &CDebtPlanDialog::OnPrintSchedule);
    on(DebtPlanId::ExportSchedule, Notification::Clicked, &CDebtPlanDialog::OnExportSchedule);
    on(DebtPlanId::ExportCalendar, Notification::Clicked, &CDebtPlanDialog::OnExportCalendar);

    // With no saved first month, the month after today is used, and it becomes the value that
    // later saves are compared with.
    const PlanSettings& kept = plan_.settings();
    savedBudgetCents_ = kept.budgetCents;
    savedFirstMonth_ = kept.firstMonth.value_or(NextCalendarMonth());

    // Parented to the window, which owns it. The debts come from the creditors combined with the
    // kept settings.
    terms_ = new PlanTermsModel(PlanDebtsOf(creditors_, kept), this);
    terms_->setFirstMonth(savedFirstMonth_);
    table_ = new EditableTable(this);
    table_->setObjectName(QStringLiteral("Terms"));
    table_->setModel(terms_);
    table_->setGeometry(PixelsOf(DebtPlanPlaces::kTerms));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing into a cell or F2 edits it; the arrows move between cells and Tab
    // leaves the table, so the rest of the window stays in reach.
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // One percentage per column, 96 in all, each width cut down to whole pixels. For example, an
    // inner width of 600 gives the first column 84 pixels.
    const int width = table_->width() - 2 * table_->frameWidth() - DialogUnits::toPixelsX(12);
    const int shares[] = {14, 11, 11, 10, 11, 8, 10, 10, 11};
    for (int column = 0; column < PlanTermsModel::ColumnCount; ++column) {
        table_->setColumnWidth(column, width * shares[column] / 100);
    }
    table_->setAccessibleName(QStringLiteral("Creditors and their terms"));
    table_->setFocusPolicy(Qt::StrongFocus);
    // First in tab order: the chain runs from the last control round to it.
    QWidget::setTabOrder(table_, item(DebtPlanId::Budget));
    // With no creditors there are no rows, and no cell is made current.
    if (terms_->rowCount() > 0) {
        table_->setCurrentIndex(terms_->index(0, PlanTermsModel::Rate));
    }
    // Any terms change saves the plan and then recomputes. A refused entry only shows its reason
    // beside the table.
    connect(terms_, &PlanTermsModel::termsChanged, this, &CDebtPlanDialog::OnTermsChanged);
    connect(
        terms_, &PlanTermsModel::refused, this,
        [this](const QModelIndex&, const QString& reason) { InputNotice::show(table_, reason); });

    chart_ = new ChartView(QStringLiteral("Total owed over time"), this);
    chart_->setObjectName(QStringLiteral("Chart"));
    chart_->setGeometry(PixelsOf(DebtPlanPlaces::kChart));
    // Tab reaches the chart and the arrow keys walk its points, each telling
    // its month and the total owed then.
    chart_->setFocusPolicy(Qt::StrongFocus);
    // The line index follows chartLines' order, which is also the order in which FillChart adds
    // the series. With no results there is no text.
    chart_->setPointText([this](int line, int point) {
        if (!results_) {
            return QString();
        }
        const auto [name, outcome] = chartLines()[static_cast<std::size_t>(line)];
        return QString::fromStdU16String(PlanChartPointText(name, *outcome, point));
    });

    comparisonModel_ = new PlanTextTableModel(this);
    comparison_ = MakeTextTable(this, comparisonModel_, DebtPlanPlaces::kComparison,
                                QStringLiteral("Strategy comparison"));
    {
        // Four percentages that sum to 100, taken from the width less both frames and 4 dialog
        // units.
        const int tableWidth =
            comparison_->width() - 2 * comparison_->frameWidth() - DialogUnits::toPixelsX(4);
        const int widths[] = {28, 16, 24, 32};
        // The headings are set with no rows, so the header shows before the first compute.
        comparisonModel_->setTable(std::vector<std::u16string>(kPlanComparisonHeadings.begin(),
                                                               kPlanComparisonHeadings.end()),
                                   {});
        for (int column = 0; column < 4; ++column) {
            comparison_->setColumnWidth(column, tableWidth * widths[column] / 100);
        }
    }

    // The extras model starts with the saved extra payments and the same first month as the terms.
    extrasModel_ = new PlanExtrasModel(kept.extraPayments, savedFirstMonth_, this);
    extras_ = new EditableTable(this);
    extras_->setObjectName(QStringLiteral("Extra payments"));
    extras_->setModel(extrasModel_);
    extras_->setGeometry(PixelsOf(DebtPlanPlaces::kExtras));
    extras_->setSelectionMode(QAbstractItemView::SingleSelection);
    extras_->setSelectionBehavior(QAbstractItemView::SelectItems);
    extras_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    extras_->setTabKeyNavigation(false);
    extras_->verticalHeader()->setVisible(false);
    extras_->verticalHeader()->setDefaultSectionSize(extras_->fontMetrics().height() + 6);
    {
        const int extrasWidth =
            extras_->width() - 2 * extras_->frameWidth() - DialogUnits::toPixelsX(12);
        // Month 30, amount 30 and recurring 40 per cent of the inner width.
        extras_->setColumnWidth(PlanExtrasModel::Month, extrasWidth * 30 / 100);
        extras_->setColumnWidth(PlanExtrasModel::Amount, extrasWidth * 30 / 100);
        extras_->setColumnWidth(PlanExtrasModel::Recurring, extrasWidth * 40 / 100);
    }
    extras_->setAccessibleName(QStringLiteral("Extra payments"));
    extras_->setFocusPolicy(Qt::StrongFocus);
    // Changes to extra payments save and recompute, just as changes to the terms do.
    connect(extrasModel_, &PlanExtrasModel::extrasChanged, this, &CDebtPlanDialog::OnTermsChanged);
    connect(
        extrasModel_, &PlanExtrasModel::refused, this,
        [this](const QModelIndex&, const QString& reason) { InputNotice::show(extras_, reason); });

    {
        // The first three strategies, in array order. chosenStrategy and ShowResults index
        // kPlanStrategies by this list's selection, so the two orders must match.
        const std::u16string_view strategies[] = {kPlanStrategies[0].name, kPlanStrategies[1].name,
                                                  kPlanStrategies[2].name};
        addListItems(DebtPlanId::Strategy, strategies);
        setListSelection(DebtPlanId::Strategy, 0);
        setItemAccessibleName(DebtPlanId::Strategy, u"Strategy");
    }

    SetUpOrderList(*itemAs<ReportList>(DebtPlanId::AvalancheList));
    SetUpOrderList(*itemAs<ReportList>(DebtPlanId::SnowballList));
    SetUpOrderList(*itemAs<ReportList>(DebtPlanId::YourOrderList));
    setItemAccessibleName(DebtPlanId::AvalancheList, u"Avalanche order");
    setItemAccessibleName(DebtPlanId::SnowballList, u"Snowball order");
    setItemAccessibleName(DebtPlanId::YourOrderList, u"Your order");
    setItemAccessibleName(DebtPlanId::FirstMonth, u"First month");
    // The box shows the saved first month, or the month after today when none was saved.
    setItemText(DebtPlanId::FirstMonth, ShortMonthText(savedFirstMonth_));
    connect(itemAs<QLineEdit>(DebtPlanId::FirstMonth), &QLineEdit::editingFinished, this,
            &CDebtPlanDialog::OnFirstMonthLeft);
    scheduleModel_ = new PlanTextTableModel(this);
    schedule_ =
        MakeTextTable(this, scheduleModel_, DebtPlanPlaces::kSchedule, QStringLiteral("Schedule"));
    setItemAccessibleName(DebtPlanId::DebtFreeBy, u"Debt-free by");
    setItemAccessibleName(DebtPlanId::FindBudget, u"Find budget");
    setItemAccessibleName(DebtPlanId::ExportCalendar, u"Export Calendar...");
    // A target month shows only when one was kept.
    if (kept.debtFreeBy) {
        setItemText(DebtPlanId::DebtFreeBy, ShortMonthText(*kept.debtFreeBy));
    }
    // The Use button stays off until OnFindBudget finds a budget.
    item(DebtPlanId::UseBudget)->setEnabled(false);
    // The tables the window makes take their places in the tab order.
    QWidget::setTabOrder(item(DebtPlanId::YourOrderList), comparison_);
    QWidget::setTabOrder(comparison_, extras_);
    QWidget::setTabOrder(extras_, item(DebtPlanId::AddExtra));
    QWidget::setTabOrder(item(DebtPlanId::UseBudget), chart_);
    QWidget::setTabOrder(chart_, schedule_);

    auto* budget = itemAs<QLineEdit>(DebtPlanId::Budget);
    // A budget of 0 or less leaves the box empty. Otherwise the box holds CentsText without its
    // first character, the same form OnUseBudget writes.
    if (kept.budgetCents > 0) {
        setItemText(DebtPlanId::Budget, CentsText(kept.budgetCents).substr(1));
    }
    // Leaving the budget box saves it only when it differs from what was saved.
    connect(budget, &QLineEdit::editingFinished, this, &CDebtPlanDialog::SaveBudgetIfChanged);

    // The first compute shows a failure in the status text only, with no message box. Window
    // following comes last, after every control has its place.
    Compute(false);
    table_->setFocus();
    followWindowSize();
}

void CDebtPlanDialog::followWindowSize() {
    // Of the height a larger window gives, the terms and the order lists take
    // a quarter each and the chart and the schedule the half left; across,
    // the three strategies take a third each, the pairs below half each.
    // Buttons move with the column or the edge they sit at.
    constexpr double kThird = 1.0 / 3;
    std::vector<std::pair<QWidget*, Edges>> followers = {
        {item(DebtPlanId::Status), {0, 0.25, 1, 0.25}},
        {table_, {0, 0, 1, 0.25}},
        {item(DebtPlanId::ComparisonLabel), {0, 0.5, 0, 0.5}},
        {item(DebtPlanId::ExtrasLabel), {0.5, 0.5, 0.5, 0.5}},
        {comparison_, {0, 0.5, 0.5, 0.5}},
        {extras_, {0.5, 0.5, 1, 0.5}},
        {item(DebtPlanId::AddExtra), {1, 0.5, 1, 0.5}},
        {item(DebtPlanId::RemoveExtra), {1, 0.5, 1, 0.5}},
        {item(DebtPlanId::PromoWarning), {0, 0.5, 0.5, 0.5}},
        {item(DebtPlanId::ExtrasEffect), {0.5, 0.5, 1, 0.5}},
        {item(DebtPlanId::TargetText), {0.5, 0.5, 1, 0.5}},
        {item(DebtPlanId::UseBudget), {1, 0.5, 1, 0.5}},
        {chart_, {0, 0.5, 0.5, 1}},
        {schedule_, {0.5, 0.5, 1, 1}},
        {item(DebtPlanId::Print), {0, 1, 0, 1}},
        {item(DebtPlanId::Export), {0, 1, 0, 1}},
        {item(DebtPlanId::PrintSchedule), {0.5, 1, 0.5, 1}},
        {item(DebtPlanId::ExportSchedule), {0.5, 1, 0.5, 1}},
        {item(DebtPlanId::ExportCalendar), {0.5, 1, 0.5, 1}},
        {item(DebtPlanId::Close), {1, 1, 1, 1}},
    };
    // These controls sit in the row below the terms, so they move down with the terms' bottom edge
    // and do not stretch.
    for (int id : {DebtPlanId::BudgetLabel, DebtPlanId::Budget, DebtPlanId::FirstMonthLabel,
                   DebtPlanId::FirstMonth, DebtPlanId::Compute}) {
        followers.push_back({item(id), {0, 0.25, 0, 0.25}});
    }
    for (int id : {DebtPlanId::StrategyLabel, DebtPlanId::Strategy, DebtPlanId::DebtFreeByLabel,
                   DebtPlanId::DebtFreeBy, DebtPlanId::FindBudget}) {
        followers.push_back({item(id), {0, 0.5, 0, 0.5}});
    }
    const int strategies[3][5] = {
        {DebtPlanId::AvalancheGroup, DebtPlanId::AvalancheList, DebtPlanId::AvalancheFinish,
         DebtPlanId::AvalancheInterest, DebtPlanId::AvalancheSaved},
        {DebtPlanId::SnowballGroup, DebtPlanId::SnowballList, DebtPlanId::SnowballFinish,
         DebtPlanId::SnowballInterest, DebtPlanId::SnowballSaved},
        {DebtPlanId::YourOrderGroup, DebtPlanId::YourOrderList, DebtPlanId::YourOrderFinish,
         DebtPlanId::YourOrderInterest, DebtPlanId::YourOrderSaved}};
    // For example, column 1 spans from one third to two thirds of the extra width.
    for (int column = 0; column < 3; ++column) {
        const double left = column * kThird;
        const double right = (column + 1) * kThird;
        const int* ids = strategies[column];
        followers.push_back({item(ids[0]), {left, 0.25, right, 0.5}});
        followers.push_back({item(ids[1]), {left, 0.25, right, 0.5}});
        for (int line = 2; line < 5; ++line) {
            followers.push_back({item(ids[line]), {left, 0.5, right, 0.5}});
        }
    }
    setResizable(std::move(followers));
    for (QTableView* table : {table_, comparison_, extras_}) {
        ColumnShares::keep(*table, *table->horizontalHeader());
    }
    for (int list :
         {DebtPlanId::AvalancheList, DebtPlanId::SnowballList, DebtPlanId::YourOrderList}) {
        auto* orders = itemAs<ReportList>(list);
        ColumnShares::keep(*orders, *orders->header());
    }
}

// OK does not close the window. It saves a changed budget or month and computes, with messages.
void CDebtPlanDialog::OnOK() {
    OnCompute();
}

// table_ is null when the window closes before OnInitDialog ran. commitData is a protected slot of
// Qt's item views, so it is called through the meta-object system.
void CDebtPlanDialog::OnCancel() {
    if (table_ != nullptr) {
        // A cell still being edited when the window is closed keeps what was
        // typed into it.
        if (QWidget* editor = table_->indexWidget(table_->currentIndex())) {
            QMetaObject::invokeMethod(table_, "commitData", Q_ARG(QWidget*, editor));
        }
        SaveBudgetIfChanged();
    }
    EndDialog(IDCANCEL);
}

void CDebtPlanDialog::OnCompute() {
    SaveBudgetIfChanged();
    Compute(true);
}

void CDebtPlanDialog::OnBudgetEdited() {
    Compute(false);
}

// nullopt when the box's text does not read as a month.
std::optional<int> CDebtPlanDialog::typedFirstMonth() const {
    return ParsePlanFirstMonth(itemText(DebtPlanId::FirstMonth));
}

// An unreadable month shows a notice and saves nothing. A readable month saves only when it
// differs from the saved one.
void CDebtPlanDialog::OnFirstMonthLeft() {
    const std::optional<int> month = typedFirstMonth();
    if (!month) {
        InputNotice::show(item(DebtPlanId::FirstMonth),
                          QString::fromStdU16String(std::u16string(kPlanFirstMonthRefused)));
        return;
    }
    if (*month != savedFirstMonth_) {
        SavePlan();
    }
}

void CDebtPlanDialog::OnAddExtra() {
    // addRow returns the new row's index. Focus moves to its Month cell, so typing starts there.
    const int row = extrasModel_->addRow();
    extras_->setFocus();
    extras_->setCurrentIndex(extrasModel_->index(row, PlanExtrasModel::Month));
}

void CDebtPlanDialog::OnRemoveExtra() {
    // The row is -1 when no cell is current, and then nothing is removed.
    const int row = extras_->currentIndex().row();
    if (row >= 0) {
        extrasModel_->removeRow(row);
    }
}

void CDebtPlanDialog::OnStrategyChanged() {
    Compute(false);
}

// A selection outside 0 to 2, including -1 for none, falls back to Avalanche.
PlanStrategy CDebtPlanDialog::chosenStrategy() const {
    const int chosen = listSelection(DebtPlanId::Strategy);
    return chosen >= 0 && chosen < 3 ? kPlanStrategies[static_cast<std::size_t>(chosen)].strategy
                                     : PlanStrategy::Avalanche;
}

// Returns the first problem found, in this order. For each debt, a promo rate and a promo end must
// be both present or both absent, and the promo must not end before the first month. Then each
// extra payment must not fall before the first month. For example, a promo ending in month 5 with
// first month 6 fails.
std::optional<std::u16string> CDebtPlanDialog::termsProblem(int firstMonth) const {
    const std::vector<PlanDebt>& debts = terms_->debts();
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const PlanDebt& debt = debts[i];
        if (debt.promoRateHundredths.has_value() != debt.promoEnds.has_value()) {
            return PlanPromoNeedsBoth(PlanDebtName(debts, i));
        }
        if (debt.promoEnds && *debt.promoEnds < firstMonth) {
            return PlanPromoEndsTooEarly(PlanDebtName(debts, i), *debt.promoEnds, firstMonth);
        }
    }
    const std::vector<ExtraPayment>& extras = extrasModel_->extras();
    for (std::size_t row = 0; row < extras.size(); ++row) {
        if (extras[row].month < firstMonth) {
            return PlanExtraTooEarly(row, extras[row].month, firstMonth);
        }
    }
    return std::nullopt;
}

// Saves first, then recomputes without message boxes.
void CDebtPlanDialog::OnTermsChanged() {
    SavePlan();
    Compute(false);
}

void CDebtPlanDialog::Tell(const std::u16string& text) {
    MessageBoxes::show(this, MessageRequest{text, std::u16string(kPlanCaption),
                                            MessageIcon::Warning, MessageButtons::Ok});
}

// Checks the inputs in order: the first incomplete terms row, the budget, the first month,
// termsProblem, PlanProblem, and finally that at least one of the three strategies finishes. Every
// failure clears the results and shows the reason as status. When `tell` is set, it also shows a
// message box and, for the first three checks, moves focus to the field at fault.
bool CDebtPlanDialog::Compute(bool tell) {
    const std::vector<PlanDebt>& debts = terms_->debts();
    const auto fail = [&](const std::u16string& text) {
        ClearResults(text);
        if (tell) {
            Tell(text);
        }
        return false;
    };
    int column = 0;
    // firstInvalidRow reports the bad column through the pointer. The Rate column gets the rate
    // message, and any other column the minimum message.
    if (const int row = terms_->firstInvalidRow(&column); row >= 0) {
        const std::u16string name = PlanDebtName(debts, static_cast<std::size_t>(row));
        // fail's result is not returned here, because focus moves to the bad cell after the
        // message box closes.
        fail(column == PlanTermsModel::Rate ? PlanRateNeeded(name) : PlanMinimumNeeded(name));
        if (tell) {
            table_->setCurrentIndex(terms_->index(row, column));
            table_->setFocus();
        }
        return false;
    }
    const std::optional<std::int64_t> budget = ParseCents(itemText(DebtPlanId::Budget));
    if (!budget) {
        fail(std::u16string(kPlanBudgetNeeded));
        if (tell) {
            SelectAllAndFocus(DebtPlanId::Budget);
        }
        return false;
    }
    const std::optional<int> firstMonth = typedFirstMonth();
    if (!firstMonth) {
        fail(std::u16string(kPlanFirstMonthRefused));
        if (tell) {
            SelectAllAndFocus(DebtPlanId::FirstMonth);
        }
        return false;
    }
    // Both models take the typed first month before termsProblem compares the terms and extras
    // against it.
    terms_->setFirstMonth(*firstMonth);
    extrasModel_->setFirstMonth(*firstMonth);
    if (const auto problem = termsProblem(*firstMonth)) {
        return fail(*problem);
    }
    const PlanBudget planBudget(*budget, *firstMonth, extrasModel_->extras());
    if (const auto problem = PlanProblem(debts, planBudget)) {
        return fail(*problem);
    }
    PlanResults results = ComputePlan(debts, planBudget, chosenStrategy());
    // Minimums only is not counted: results are kept if any of the three strategies pays
    // everything off.
    if (!results.avalanche.finished && !results.snowball.finished && !results.yourOrder.finished) {
        return fail(std::u16string(kPlanNeverPaidOff));
    }
    results_ = std::move(results);
    resultDebts_ = debts;
    // A successful compute clears any earlier failure text.
    setItemText(DebtPlanId::Status, u"");
    ShowResults();
    return true;
}

void CDebtPlanDialog::ShowResults() {
    struct Strategy {
        const PlanOutcome& outcome;
        int list, finish, interest, saved;
    };
    // Each entry refers to an outcome held in results_, which stays in place for the whole loop.
    const Strategy strategies[] = {
        {results_->avalanche, DebtPlanId::AvalancheList, DebtPlanId::AvalancheFinish,
         DebtPlanId::AvalancheInterest, DebtPlanId::AvalancheSaved},
        {results_->snowball, DebtPlanId::SnowballList, DebtPlanId::SnowballFinish,
         DebtPlanId::SnowballInterest, DebtPlanId::SnowballSaved},
        {results_->yourOrder, DebtPlanId::YourOrderList, DebtPlanId::YourOrderFinish,
         DebtPlanId::YourOrderInterest, DebtPlanId::YourOrderSaved},
    };
    for (const Strategy& s : strategies) {
        itemAs<ReportList>(s.list)->setRows(PlanOrderRows(resultDebts_, s.outcome));
        setItemText(s.finish, PlanFinishText(s.outcome));
        setItemText(s.interest, PlanInterestText(s.outcome));
        setItemText(s.saved, PlanSavedText(s.outcome, results_->minimumsOnly));
    }
    comparisonModel_->setTable(
        std::vector<std::u16string>(kPlanComparisonHeadings.begin(), kPlanComparisonHeadings.end()),
        PlanComparisonRows(*results_));
    // The schedule, the warnings and the extras text follow the strategy the results were
    // scheduled with. The name comes from the list, and a selection of -1 reads entry 0.
    const PlanStrategy chosen = results_->scheduled;
    const std::u16string_view chosenName =
        kPlanStrategies[static_cast<std::size_t>(listSelection(DebtPlanId::Strategy) < 0
                                                     ? 0
                                                     : listSelection(DebtPlanId::Strategy))]
            .name;
    setItemText(DebtPlanId::ExtrasEffect, results_->hasExtras
                                              ? PlanExtrasText(chosenName, results_->of(chosen),
                                                               results_->withoutExtras(chosen))
                                              : std::u16string());
    std::u16string warnings;
    for (const std::u16string& warning : PlanPromoWarnings(resultDebts_, results_->of(chosen))) {
        // Warnings are joined with single spaces.
        warnings += (warnings.empty() ? u"" : u" ") + warning;
    }
    setItemText(DebtPlanId::PromoWarning, warnings);
    scheduleModel_->setTable(PlanScheduleHeadings(resultDebts_),
                             PlanScheduleRows(resultDebts_, results_->of(chosen)));
    // Widths from the widest texts the columns can hold, not from measuring
    // every cell of fifty years of months.
    const QFontMetrics metrics = schedule_->fontMetrics();
    const int padding = DialogUnits::toPixelsX(8);
    // The first column fits a month heading, and every amount column fits the sample amount plus 8
    // dialog units of padding.
    schedule_->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("Month 123 (Sep 2037)")) +
                                     padding);
    const int amountWidth = metrics.horizontalAdvance(QStringLiteral("$1,234,567.89")) + padding;
    for (int column = 1; column < scheduleModel_->columnCount(); ++column) {
        schedule_->setColumnWidth(column, amountWidth);
    }
    FillChart();
}

// Blanks every result control. The comparison keeps its headings with no rows, while the schedule
// loses both. The chart is redrawn empty, with no description.
void CDebtPlanDialog::ClearResults(const std::u16string& status) {
    results_.reset();
    resultDebts_.clear();
    setItemText(DebtPlanId::Status, status);
    for (int list :
         {DebtPlanId::AvalancheList, DebtPlanId::SnowballList, DebtPlanId::YourOrderList}) {
        itemAs<ReportList>(list)->setRows({});
    }
    for (int text :
         {DebtPlanId::AvalancheFinish, DebtPlanId::AvalancheInterest, DebtPlanId::AvalancheSaved,
          DebtPlanId::SnowballFinish, DebtPlanId::SnowballInterest, DebtPlanId::SnowballSaved,
          DebtPlanId::YourOrderFinish, DebtPlanId::YourOrderInterest, DebtPlanId::YourOrderSaved,
          DebtPlanId::ExtrasEffect, DebtPlanId::PromoWarning}) {
        setItemText(text, u"");
    }
    comparisonModel_->setTable(
        std::vector<std::u16string>(kPlanComparisonHeadings.begin(), kPlanComparisonHeadings.end()),
        {});
    scheduleModel_->setTable({}, {});
    FillChart();
}

// Builds a fresh chart on each call and hands it to replaceChart. With results, each line is drawn
// up to span.months, and amounts in cents are divided by 100. For example, with a span of 60
// months, a line holding 100 totals draws 61 points, months 0 to 60.
void CDebtPlanDialog::FillChart() {
    auto* chart = new QChart();
    chart->setTitle(QStringLiteral("Total owed over time"));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(2, 2, 2, 2));
    QString description;
    if (results_) {
        std::int64_t highest = 0;
        const PlanChartSpan span = PlanChartMonths(*results_);
        QValueAxis* xAxis = ChartView::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("%d"));
        QValueAxis* yAxis = ChartView::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("$%.0f"));
        xAxis->setTitleText(QStringLiteral("Month"));
        // Where a line that never ends is cut, the title says so.
        chart->setTitle(QString::fromStdU16String(PlanChartTitle(*results_, span)));
        for (const auto& [name, outcome] : chartLines()) {
            auto* series = new QLineSeries();
            series->setName(QString::fromStdU16String(std::u16string(name)));
            const std::size_t drawn =
                std::min(outcome->totalOwed.size(), static_cast<std::size_t>(span.months) + 1);
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(drawn));
            for (std::size_t month = 0; month < drawn; ++month) {
                points.append(QPointF(static_cast<double>(month),
                                      static_cast<double>(outcome->totalOwed[month]) / 100.0));
                highest = std::max(highest, outcome->totalOwed[month]);
            }
            series->replace(points);
            ChartView::addSeries(*chart, series);
            // Each line adds one sentence: its payoff month, or never paid off, and where the line
            // was cut when the span cuts it.
            description +=
                QStringLiteral("%1: %2. ")
                    .arg(QString::fromStdU16String(std::u16string(name)),
                         outcome->finished
                             ? QStringLiteral("all paid in month %1").arg(outcome->months)
                         : span.cut
                             ? QStringLiteral("never paid off, drawn to month %1").arg(span.months)
                             : QStringLiteral("never paid off"));
        }
        xAxis->setRange(0, span.months);
        xAxis->applyNiceNumbers();
        // The top of the axis is at least 1, so a plan that owes nothing still has a range.
        yAxis->setRange(0, std::max(1.0, static_cast<double>(highest) / 100.0));
        yAxis->applyNiceNumbers();
    }
    chart_->replaceChart(chart);
    chart_->setTextAlternative(description.trimmed());
}

// Avalanche, Snowball, Your order, then Minimums only. This is the order of the chart's series and
// of setPointText's line numbers.
std::array<std::pair<std::u16string_view, const PlanOutcome*>, 4>
CDebtPlanDialog::chartLines() const {
    return {{{u"Avalanche", &results_->avalanche},
             {u"Snowball", &results_->snowball},
             {u"Your order", &results_->yourOrder},
             {u"Minimums only", &results_->minimumsOnly}}};
}

// Builds the settings from the controls and saves them. The saved budget and month change only
// when ShowSaveResult reports success, so a failed save is tried again on the next difference.
void CDebtPlanDialog::SavePlan() {
    // A box that holds no amount or month keeps what was saved before.
    const std::int64_t budget =
        ParseCents(itemText(DebtPlanId::Budget)).value_or(savedBudgetCents_);
    const int firstMonth = typedFirstMonth().value_or(savedFirstMonth_);
    PlanSettings settings = WithPlanDebts(plan_.settings(), creditors_, terms_->debts());
    settings.budgetCents = budget;
    settings.firstMonth = firstMonth;
    // A target the box refuses keeps the one read.
    const std::u16string target = itemText(DebtPlanId::DebtFreeBy);
    // An empty box clears the target, a readable one replaces it, and an unreadable one keeps the
    // value in the settings.
    settings.debtFreeBy = target.empty()                        ? std::nullopt
                          : ParseTypedMonth(target).has_value() ? ParseTypedMonth(target)
                                                                : settings.debtFreeBy;
    settings.extraPayments = extrasModel_->extras();
    if (ShowSaveResult(this, plan_.Save(std::move(settings)), std::u16string(kPlanCaption))) {
        savedBudgetCents_ = budget;
        savedFirstMonth_ = firstMonth;
    }
}

// Saves only when a readable budget or month differs from the saved one. Unreadable text never
// saves here.
void CDebtPlanDialog::SaveBudgetIfChanged() {
    const std::optional<std::int64_t> budget = ParseCents(itemText(DebtPlanId::Budget));
    const std::optional<int> firstMonth = typedFirstMonth();
    if ((budget && *budget != savedBudgetCents_) ||
        (firstMonth && *firstMonth != savedFirstMonth_)) {
        SavePlan();
    }
}

// Computes with messages when no results are held, and stops if that fails. The plan prints across
// the page, and a printer that gives no size gets the A4 default.
void CDebtPlanDialog::OnPrint() {
    if (!results_ && !Compute(true)) {
        return;
    }
    PrintSteps steps;
    steps.landscape = true;
    RunPrintJob(
        this, std::u16string(kPlanCaption),
        [this](PrintDevice& device) {
            return PlanPrintout(resultDebts_, *results_, PrintedToday(),
                                device.PrintableWidth().value_or(kPaperAcross.width()),
                                device.PrintableDepth().value_or(kPaperAcross.height()),
                                MeasureOnDevice(device));
        },
        steps);
}

void CDebtPlanDialog::OnExport() {
    if (!results_ && !Compute(true)) {
        return;
    }
    ExportFile(this,
               ExportRequest{u"Export Plan", u"Debt Plan.csv", PlanCsv(resultDebts_, *results_)});
}

// Drops any earlier found budget and turns Use off before anything else. The checks match
// Compute's without the budget, and problems show in the target text with no message box.
void CDebtPlanDialog::OnFindBudget() {
    foundBudgetCents_.reset();
    item(DebtPlanId::UseBudget)->setEnabled(false);
    const std::optional<int> target = ParseTypedMonth(itemText(DebtPlanId::DebtFreeBy));
    if (!target) {
        InputNotice::show(item(DebtPlanId::DebtFreeBy),
                          QString::fromStdU16String(std::u16string(kPlanDebtFreeByRefused)));
        setItemText(DebtPlanId::TargetText, kPlanDebtFreeByRefused);
        SelectAllAndFocus(DebtPlanId::DebtFreeBy);
        return;
    }
    // The terms must make sense as for Compute; the budget box plays no part.
    int column = 0;
    const std::vector<PlanDebt>& debts = terms_->debts();
    std::optional<std::u16string> problem;
    if (const int row = terms_->firstInvalidRow(&column); row >= 0) {
        const std::u16string name = PlanDebtName(debts, static_cast<std::size_t>(row));
        problem = column == PlanTermsModel::Rate ? PlanRateNeeded(name) : PlanMinimumNeeded(name);
    }
    const std::optional<int> firstMonth = typedFirstMonth();
    // A missing first month counts only when the terms are complete.
    if (!problem && !firstMonth) {
        problem = std::u16string(kPlanFirstMonthRefused);
    }
    // Reached only with a first month, because a missing one set `problem` above.
    if (!problem) {
        problem = termsProblem(*firstMonth);
    }
    if (problem) {
        setItemText(DebtPlanId::TargetText, *problem);
        return;
    }
    // Searches from a budget of 0 with the typed first month and the current extras. The target
    // month is then saved.
    const PlanTarget found = FindPlanBudget(
        debts, PlanBudget(0, *firstMonth, extrasModel_->extras()), chosenStrategy(), *target);
    setItemText(DebtPlanId::TargetText, found.text);
    foundBudgetCents_ = found.budgetCents;
    item(DebtPlanId::UseBudget)->setEnabled(found.budgetCents.has_value());
    SavePlan();
}

// Writes the found budget in the box's form, saves it when it differs, and computes with messages.
void CDebtPlanDialog::OnUseBudget() {
    if (!foundBudgetCents_) {
        return;
    }
    setItemText(DebtPlanId::Budget, CentsText(*foundBudgetCents_).substr(1));
    SaveBudgetIfChanged();
    Compute(true);
}

// The schedule turns across only when PlanScheduleIsWide says so. Otherwise the default paper is
// turned upright.
void CDebtPlanDialog::OnPrintSchedule() {
    if (!results_ && !Compute(true)) {
        return;
    }
    PrintSteps steps;
    steps.landscape = PlanScheduleIsWide(resultDebts_);
    RunPrintJob(
        this, std::u16string(kPlanScheduleCaption),
        [this, steps](PrintDevice& device) {
            const QSize paper = steps.landscape ? kPaperAcross : kPaperAcross.transposed();
            return PlanSchedulePrintout(
                resultDebts_, *results_, kPlanScheduleCaption, PrintedToday(),
                device.PrintableWidth().value_or(paper.width()),
                device.PrintableDepth().value_or(paper.height()), MeasureOnDevice(device));
        },
        steps);
}

void CDebtPlanDialog::OnExportSchedule() {
    if (!results_ && !Compute(true)) {
        return;
    }
    ExportFile(this,
               ExportRequest{u"Export Schedule", u"Debt Plan Schedule.csv",
                             PlanScheduleCsv(resultDebts_, results_->of(results_->scheduled))});
}

// The calendar names the strategy selected in the list, with -1 read as 0, but uses the schedule
// the results were computed with. It is stamped with the current time in seconds since the epoch.
void CDebtPlanDialog::OnExportCalendar() {
    if (!results_ && !Compute(true)) {
        return;
    }
    const std::size_t chosen =
        static_cast<std::size_t>(std::max(0, listSelection(DebtPlanId::Strategy)));
    ExportFile(this, ExportRequest{u"Export Calendar", u"Debt Plan.ics",
                                   PlanCalendarIcs(resultDebts_, results_->of(results_->scheduled),
                                                   kPlanStrategies[chosen].name,
                                                   QDateTime::currentSecsSinceEpoch()),
                                   u"Calendar files (*.ics)"});
}

} // namespace tallivant::plan
