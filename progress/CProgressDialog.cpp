/*
 * Shows the total owed over time as a chart in a resizable window. The constructor keeps the
 * history and its totals; OnInitDialog wires the buttons and check box, then either builds a
 * ChartView that replaces the template's Chart control or, with no totals, fills that control with
 * words and disables the box, saving and printing. Ticking the box refills series_.creditors and
 * rebuilds the chart, each build handing the same view a new QChart. Saving works from the view,
 * printing from series_.
 */
#include "progress/CProgressDialog.h"

#include "common/PrintJob.h"
#include "common/SaveChartImage.h"
#include "core/LocalTime.h"
#include "core/PrintDevice.h"
#include "platform/ChartView.h"
#include "platform/StaticText.h"
#include "progress/ProgressTemplate.h"

#include <QChart>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLegend>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <utility>

namespace tallivant::progress {

namespace {
// Chart x values are milliseconds, while the time values of dates and kSecondsPerDay are seconds.
constexpr qreal kMillisecondsPerSecond = 1000.0;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// A line of the chart: its name and points, in the order the keys walk them.
struct ChartLine {
    std::u16string name;
    // Borrowed from the ProgressSeries passed to LinesOf, so a line is only good until that series
    // changes.
    const std::vector<BalancePoint>* points;
    // The style index: 0 for the total and the plan, one past its place for each creditor.
    int key;
    bool projected;
};

std::vector<ChartLine> LinesOf(const ProgressSeries& series) {
    std::vector<ChartLine> lines = {{u"Total owed", &series.total, 0, false}};
    // The plan's line is added only when it has points, and is the only line marked projected.
    if (!series.plan.points.empty()) {
        lines.push_back({u"Plan", &series.plan.points, 0, true});
    }
    for (const CreditorBalances& creditor : series.creditors) {
        // The total has the first look; each creditor keeps the one after
        // its place, whichever are shown.
        lines.push_back(
            {ProgressCreditorName(creditor), &creditor.points, 1 + creditor.key, false});
    }
    return lines;
}
} // namespace

CProgressDialog::CProgressDialog(BalanceHistory history, PlanProjection plan)
    : Dialog(ProgressTemplate()), history_(std::move(history)) {
    // Only the total is worked out here, from the moved-in member; creditor lines wait for the
    // check box.
    series_.total = TotalOwedOverTime(history_);
    series_.plan = std::move(plan);
}

void CProgressDialog::OnInitDialog() {
    setLaidOut();
    on(ProgressId::SaveImage, Notification::Clicked, &CProgressDialog::OnSaveImage);
    on(ProgressId::Print, Notification::Clicked, &CProgressDialog::OnPrint);

    eachCreditor_ = new QCheckBox(QStringLiteral("Show each &creditor"), this);
    eachCreditor_->setAccessibleName(QStringLiteral("Show each creditor"));
    connect(eachCreditor_, &QCheckBox::toggled, this, &CProgressDialog::showEachCreditor);

    auto* paidOff = itemAs<StaticText>(ProgressId::PaidOff);
    paidOff->setWordWrap(true);
    paidOff->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const std::u16string paid = PaidOffText(series_.total);
    // Named by its text, so that a screen reader speaks the sentence.
    paidOff->setObjectName(QStringLiteral("PaidOff"));
    setItemText(ProgressId::PaidOff, paid);
    // An empty sentence takes no Tab stop.
    paidOff->setFocusPolicy(paid.empty() ? Qt::NoFocus : Qt::StrongFocus);

    QWidget* chart = item(ProgressId::Chart);
    // buildChart reads series_.total.front(), so it runs only when there is a total.
    const bool any = !series_.total.empty();
    if (any) {
        buildChart();
        chart->hide();
        // From here the view stands in for the hidden Chart control in the layout and the tab
        // order.
        chart = view_;
    } else {
        // The sentence stands where the chart would; there is nothing to keep.
        auto* sentence = itemAs<StaticText>(ProgressId::Chart);
        sentence->setWordWrap(true);
        sentence->setAlignment(Qt::AlignCenter);
        sentence->setFocusPolicy(Qt::StrongFocus);
        setItemText(ProgressId::Chart, ProgressText(series_));
        setItemAccessibleName(ProgressId::Chart, u"Progress");
        setItemAccessibleDescription(ProgressId::Chart, ProgressText(series_));
        // With no chart there is nothing to split by creditor, save or print.
        eachCreditor_->setEnabled(false);
        item(ProgressId::SaveImage)->setEnabled(false);
        item(ProgressId::Print)->setEnabled(false);
    }

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(item(ProgressId::SaveImage));
    buttons->addWidget(item(ProgressId::Print));
    buttons->addStretch(1);
    buttons->addWidget(item(ProgressId::Close));
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the chart the height gained when the window grows.
    layout->addWidget(chart, 1);
    layout->addWidget(eachCreditor_);
    layout->addWidget(paidOff);
    layout->addLayout(buttons);

    setTabOrder(chart, eachCreditor_);
    setTabOrder(eachCreditor_, paidOff);
    setTabOrder(paidOff, item(ProgressId::SaveImage));
    setTabOrder(item(ProgressId::SaveImage), item(ProgressId::Print));
    setTabOrder(item(ProgressId::Print), item(ProgressId::Close));
    // The window opens on the chart, so a screen reader starts with its words.
    chart->setFocus(Qt::OtherFocusReason);
}

void CProgressDialog::showEachCreditor(bool shown) {
    // Recomputed from history_ each time it is ticked; unticking empties the list so LinesOf adds
    // no creditor lines.
    series_.creditors =
        shown ? CreditorBalancesOverTime(history_) : std::vector<CreditorBalances>{};
    if (view_ != nullptr) {
        buildChart();
    }
}

void CProgressDialog::buildChart() {
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QStringLiteral("Total owed over time"));
    // At the side, each name has a line of its own and shows whole.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setFont(font());
    chart->legend()->setFont(font());

    const std::vector<ChartLine> lines = LinesOf(series_);
    // Starts from the first total's date and widens over every line, plan and creditors included.
    std::int64_t first = TimeValueOfDate(series_.total.front().date);
    std::int64_t last = first;
    std::int64_t highest = 0;
    for (const ChartLine& line : lines) {
        for (const BalancePoint& point : *line.points) {
            first = std::min(first, TimeValueOfDate(point.date));
            last = std::max(last, TimeValueOfDate(point.date));
            highest = std::max(highest, point.cents);
        }
    }
    // A little room at both ends, so that the first and last marks are drawn whole.
    const std::int64_t room = std::max<std::int64_t>((last - first) / 40, kSecondsPerDay);
    ChartView::addTimeAxis(*chart, first - room, last + room, font());
    chart->axes(Qt::Horizontal).value(0)->setTitleText(QStringLiteral("Date"));
    QValueAxis* owed = ChartView::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("$%.0f"));
    owed->setLabelsFont(font());
    owed->setTitleText(QStringLiteral("Owed"));
    // Cents to dollars with 5% headroom: a highest of 250,000 cents gives 2,625; at least 1 so an
    // all-zero history still has a range.
    owed->setRange(0, std::max(1.0, static_cast<double>(highest) / 100.0 * 1.05));
    owed->applyNiceNumbers();

    for (const ChartLine& line : lines) {
        auto* series = new QLineSeries();
        series->setName(QString::fromStdU16String(line.name));
        for (const BalancePoint& point : *line.points) {
            series->append(static_cast<qreal>(TimeValueOfDate(point.date)) * kMillisecondsPerSecond,
                           static_cast<qreal>(point.cents) / 100.0);
        }
        ChartView::styleSeries(*series, line.key, line.projected);
        ChartView::addSeries(*chart, series);
    }

    // Read before the chart is replaced, so focus can be given back to the view afterwards.
    const bool focused = view_ != nullptr && view_->hasFocus();
    if (view_ == nullptr) {
        // Made once at the template control's place; later builds only swap its chart.
        view_ = new ChartView(QStringLiteral("Progress"), this);
        view_->setGeometry(item(ProgressId::Chart)->geometry());
        view_->setFocusPolicy(Qt::StrongFocus);
        view_->setToolTip({});
        // LinesOf runs at call time, so the indices follow the lines as currently shown; line and
        // point must be indices of those lines and their points.
        view_->setPointText([this](int line, int point) {
            const std::vector<ChartLine> shown = LinesOf(series_);
            const ChartLine& walked = shown[static_cast<std::size_t>(line)];
            return QString::fromStdU16String(
                ProgressPointText(walked.name, (*walked.points)[static_cast<std::size_t>(point)]));
        });
    }
    view_->replaceChart(chart);
    view_->setTextAlternative(QString::fromStdU16String(ProgressText(series_)));
    if (focused) {
        view_->setFocus(Qt::OtherFocusReason);
    }
}

std::string CProgressDialog::imageBytes(const std::u16string& path) const {
    if (view_ == nullptr) {
        return {};
    }
    return view_->imageBytes(path, QString::fromStdU16String(std::u16string(kProgressCaption)));
}

void CProgressDialog::OnSaveImage() {
    SaveChartImage(this, u"Progress.png",
                   [this](const std::u16string& path) { return imageBytes(path); });
}

void CProgressDialog::OnPrint() {
    // The chart is wide, so the paper is offered across; it is laid out for
    // the paper chosen, upright or across.
    PrintSteps steps;
    steps.landscape = true;
    RunPrintJob(
        this, std::u16string(kProgressCaption),
        [this](const PrintDevice& device) {
            // The printout is built from series_ at the device's printable size, not copied from
            // the on-screen view.
            return ProgressPrintout(series_, device.PrintableWidth(), device.PrintableDepth());
        },
        steps);
}

} // namespace tallivant::progress
