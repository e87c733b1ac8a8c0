/*
 * Shows the scores per bureau as a chart, with score bands shaded behind the bureau lines and an
 * optional goal line, and the same content as text for a screen reader. OnInitDialog reads a kept
 * goal from the settings, wires the buttons and the goal box, and then either builds the chart or,
 * with no history, leaves the summary sentence in the chart's place and disables saving and
 * printing. takeGoal checks the typed goal, stores or removes it in the settings, saves them and
 * rebuilds the chart. buildChart creates the chart view on its first call and only swaps the chart
 * in it afterwards, so OnInitDialog must call it before the goal can change. Save Image and Print
 * work from that view and from history_ and goal_.
 */
#include "monitor/CScoreHistoryDialog.h"

#include "common/PrintJob.h"
#include "common/SaveChartImage.h"
#include "common/ShowSaveResult.h"
#include "common/logic/CreditBureaus.h"
#include "core/NumberFormat.h"
#include "core/PrintDevice.h"
#include "monitor/ScoreHistoryTemplate.h"
#include "monitor/logic/ScoreBands.h"
#include "monitor/logic/ScoreHistoryPrintout.h"
#include "platform/ChartView.h"
#include "platform/MessageBoxes.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>

#include <utility>

namespace tallivant::monitor {

namespace {
// Point times are in seconds; they are multiplied by this to give the chart's x values in
// milliseconds.
constexpr qreal kMillisecondsPerSecond = 1000.0;
} // namespace

CScoreHistoryDialog::CScoreHistoryDialog(std::vector<BureauSeries> history, SettingsFile& settings)
    : Dialog(ScoreHistoryTemplate()), history_(std::move(history)), settings_(settings) {}

void CScoreHistoryDialog::OnInitDialog() {
    on(ScoreHistoryId::SaveImage, Notification::Clicked, &CScoreHistoryDialog::OnSaveImage);
    on(ScoreHistoryId::Print, Notification::Clicked, &CScoreHistoryDialog::OnPrint);
    setItemAccessibleName(ScoreHistoryId::Goal, u"Goal score");
    setRefusalNotice(ScoreHistoryId::Goal, kGoalScoreRefused);
    // A kept goal outside kLowestGoalScore to kHighestGoalScore, or no integer at all, is ignored:
    // the box stays empty and no goal line is drawn.
    const std::optional<std::int64_t> kept = settings_.integer(kGoalScoreSetting);
    if (kept && *kept >= kLowestGoalScore && *kept <= kHighestGoalScore) {
        goal_ = static_cast<std::int32_t>(*kept);
        setItemText(ScoreHistoryId::Goal, FormatInt(*goal_));
    }
    connect(itemAs<QLineEdit>(ScoreHistoryId::Goal), &QLineEdit::editingFinished, this,
            &CScoreHistoryDialog::takeGoal);
    // Any edit forgets the last refusal, so the next refused text is told again, even the same
    // text typed again.
    connect(itemAs<QLineEdit>(ScoreHistoryId::Goal), &QLineEdit::textChanged, this,
            [this] { refusedGoal_.reset(); });
    const std::u16string summary = ScoreHistoryText(history_);
    if (history_.empty()) {
        // The sentence stands where the chart would; there is nothing to keep.
        setItemText(ScoreHistoryId::Chart, summary);
        item(ScoreHistoryId::SaveImage)->setEnabled(false);
        item(ScoreHistoryId::Print)->setEnabled(false);
    } else {
        buildChart();
    }
    // This runs after buildChart, so with history the widget that grows with the window is the
    // chart view that took the hidden label's place.
    QWidget* chart = view_ != nullptr ? static_cast<QWidget*>(view_) : item(ScoreHistoryId::Chart);
    setResizable({{chart, GrowRight | GrowDown},
                  {item(ScoreHistoryId::SaveImage), MoveDown},
                  {item(ScoreHistoryId::Print), MoveDown},
                  {item(ScoreHistoryId::GoalLabel), MoveDown},
                  {item(ScoreHistoryId::Goal), MoveDown},
                  {item(ScoreHistoryId::Close), MoveRight | MoveDown}});
}

void CScoreHistoryDialog::OnOK() {
    // Enter presses OK wherever the focus is; only in the goal box does it take the goal, and the
    // dialog is never closed here.
    if (focusWidget() == item(ScoreHistoryId::Goal)) {
        takeGoal();
    }
}

void CScoreHistoryDialog::takeGoal() {
    const std::u16string typed = itemText(ScoreHistoryId::Goal);
    std::optional<std::int32_t> goal;
    // An empty box means no goal: goal stays empty, and below the setting is removed.
    if (!typed.empty()) {
        // The box takes digits only; more than four cannot be a score.
        bool number = typed.size() <= 4;
        std::int32_t value = 0;
        for (char16_t digit : typed) {
            number = number && digit >= u'0' && digit <= u'9';
            value = number ? value * 10 + (digit - u'0') : 0;
        }
        if (!number || value < kLowestGoalScore || value > kHighestGoalScore) {
            // One Enter can both end the editing and press OK; the second call finds the same
            // refused text and returns without a second message.
            if (refusedGoal_ == typed) {
                return;
            }
            refusedGoal_ = typed;
            MessageBoxes::show(this,
                               MessageRequest{std::u16string(kGoalScoreRefused), u"Score History",
                                              MessageIcon::Warning, MessageButtons::Ok});
            SelectAllAndFocus(ScoreHistoryId::Goal);
            return;
        }
        goal = value;
    }
    // Both empty, or the same value: nothing is saved or redrawn.
    if (goal == goal_) {
        return;
    }
    goal_ = goal;
    if (goal_) {
        settings_.setInteger(kGoalScoreSetting, *goal_);
    } else {
        settings_.remove(kGoalScoreSetting);
    }
    // Every change of goal writes the settings file at once, and the outcome of the save is shown.
    ShowSaveResult(this, settings_.Save(), u"Score History");
    if (!history_.empty()) {
        // view_ exists here because a non-empty history was charted in OnInitDialog. After the
        // rebuild the focus goes back to the goal box unless the chart had it.
        const bool focused = view_->hasFocus();
        buildChart();
        if (!focused) {
            item(ScoreHistoryId::Goal)->setFocus(Qt::OtherFocusReason);
        }
    }
}

void CScoreHistoryDialog::buildChart() {
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setFont(font());
    chart->legend()->setFont(font());

    // The span gives both ends of the time axis, and the band and goal lines run over the same
    // span, so they cross the whole chart.
    const ChartTimeSpan span = ScoreHistorySpan(history_);
    ChartView::addTimeAxis(*chart, span.first, span.last, font());
    QAbstractAxis* time = chart->axes(Qt::Horizontal).value(0);
    QValueAxis* score = ChartView::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("%d"));
    // goal_ takes part in fitting the range, so the range can change whenever the goal does.
    const ScoreAxisRange range = FittedScoreRange(history_, goal_);
    score->setRange(range.low, range.high);
    // One tick every 50 points when the range is a multiple of 50: 300 to 900 gives 600 / 50 + 1 =
    // 13 ticks.
    score->setTickCount((range.high - range.low) / 50 + 1);
    score->setLabelsFont(font());
    score->setTitleText(QStringLiteral("Score"));
    time->setTitleText(QStringLiteral("Date"));
    chart->setTitle(QStringLiteral("Score History"));

    // The bands lie behind the lines, named on an axis of their own at the right.
    auto* bands = new QCategoryAxis();
    bands->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    bands->setLabelsFont(font());
    bands->setGridLineVisible(false);
    // Minimum and start value are set before the axis joins the chart, and the range is set again
    // after, so the first category begins at range.low.
    bands->setMin(range.low);
    bands->setStartValue(range.low);
    chart->addAxis(bands, Qt::AlignRight);
    bands->setRange(range.low, range.high);
    int shade = 0;
    for (const ScoreBand& band : kScoreBands) {
        // A band with no extent on this range is skipped; shade counts only the bands drawn, so
        // they take successive shades.
        const std::optional<BandOnAxis> extent = BandExtentOnAxis(band, range);
        if (!extent) {
            continue;
        }
        const double low = extent->low;
        const double high = extent->high;
        // Each category ends at the band's top, so its name sits centred beside the band.
        bands->append(QString::fromStdU16String(std::u16string(band.name)), high);
        auto* lower = new QLineSeries();
        auto* upper = new QLineSeries();
        const qreal from = static_cast<qreal>(span.first) * kMillisecondsPerSecond;
        const qreal to = static_cast<qreal>(span.last) * kMillisecondsPerSecond;
        lower->append({{from, low}, {to, low}});
        upper->append({{from, high}, {to, high}});
        // The area is filled between two flat lines at the band's low and high edge.
        auto* area = new QAreaSeries(upper, lower);
        area->setObjectName(QStringLiteral("band"));
        area->setName(QString::fromStdU16String(std::u16string(band.name)));
        ChartView::styleBand(*area, shade++);
        chart->addSeries(area);
        area->attachAxis(time);
        area->attachAxis(score);
        // The band's name is shown on the right-hand axis instead, so the legend lists only the
        // bureaus and the goal.
        chart->legend()->markers(area).value(0)->setVisible(false);
    }

    for (const BureauSeries& bureau : history_) {
        auto* line = new QLineSeries();
        line->setName(QString::fromStdU16String(BureauText(bureau.bureau)));
        for (const ScorePoint& point : bureau.points) {
            line->append(static_cast<qreal>(point.time) * kMillisecondsPerSecond, point.score);
        }
        // A bureau keeps its look whichever bureaus the filter shows.
        ChartView::styleSeries(*line, bureau.bureau);
        chart->addSeries(line);
        line->attachAxis(time);
        line->attachAxis(score);
    }

    if (goal_) {
        auto* line = new QLineSeries();
        line->setObjectName(QStringLiteral("goal"));
        // For example "Goal 750", drawn as a flat line across the whole span.
        line->setName(QStringLiteral("Goal %1").arg(*goal_));
        line->append(static_cast<qreal>(span.first) * kMillisecondsPerSecond, *goal_);
        line->append(static_cast<qreal>(span.last) * kMillisecondsPerSecond, *goal_);
        ChartView::styleGoal(*line);
        chart->addSeries(line);
        line->attachAxis(time);
        line->attachAxis(score);
    }

    // Later builds only swap the chart, so the view keeps its geometry, tab order and focus from
    // the first build.
    if (view_ != nullptr) {
        view_->replaceChart(chart);
    } else {
        auto* label = item(ScoreHistoryId::Chart);
        label->hide();
        view_ = new ChartView(QStringLiteral("Score history chart"), this);
        view_->replaceChart(chart);
        view_->setGeometry(label->geometry());
        view_->setFocusPolicy(Qt::StrongFocus);
        view_->setToolTip({});
        // line and point are taken as indices into history_ and into that bureau's points.
        view_->setPointText([this](int line, int point) {
            const BureauSeries& bureau = history_[static_cast<std::size_t>(line)];
            return QString::fromStdU16String(
                ScorePointText(bureau.bureau, bureau.points[static_cast<std::size_t>(point)]));
        });
        // The chart comes first in tab order, then the buttons as the template has them.
        QWidget::setTabOrder(view_, item(ScoreHistoryId::SaveImage));
        QWidget::setTabOrder(item(ScoreHistoryId::SaveImage), item(ScoreHistoryId::Print));
        QWidget::setTabOrder(item(ScoreHistoryId::Print), item(ScoreHistoryId::Goal));
        QWidget::setTabOrder(item(ScoreHistoryId::Goal), item(ScoreHistoryId::Close));
        // The window opens on the chart, so a screen reader starts with its summary.
        view_->setFocus(Qt::OtherFocusReason);
    }
    // Rewritten on each build, so the screen-reader text follows the goal as it changes.
    view_->setTextAlternative(QString::fromStdU16String(ScoreHistoryText(history_) + u"\n" +
                                                        ScoreBandsText(history_, goal_)));
}

std::string CScoreHistoryDialog::imageBytes(const std::u16string& path) const {
    // No chart, so there are no bytes to save.
    if (view_ == nullptr) {
        return {};
    }
    return view_->imageBytes(path, QStringLiteral("Score History"));
}

void CScoreHistoryDialog::OnSaveImage() {
    SaveChartImage(this, u"Score History.png",
                   [this](const std::u16string& path) { return imageBytes(path); });
}

void CScoreHistoryDialog::OnPrint() {
    // The chart is wide, so the paper is offered across; it is laid out for
    // the paper chosen, upright or across.
    PrintSteps steps;
    steps.landscape = true;
    RunPrintJob(
        this, u"Score History",
        [this](PrintDevice& device) {
            // Laid out on each print for the printable area and the measures of the device chosen.
            return ScoreHistoryPrintout(history_, device.PrintableWidth(), device.PrintableDepth(),
                                        goal_, MeasureOnDevice(device));
        },
        steps);
}

} // namespace tallivant::monitor
