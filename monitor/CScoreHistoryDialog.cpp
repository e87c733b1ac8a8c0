#include "monitor/CScoreHistoryDialog.h"

#include "common/ExportFile.h"
#include "common/PrintJob.h"
#include "core/FileError.h"
#include "core/PrintDevice.h"
#include "core/TextConversion.h"
#include "monitor/ScoreHistoryTemplate.h"
#include "monitor/logic/Bureau.h"
#include "monitor/logic/ScoreHistoryPrintout.h"
#include "platform/ChartView.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <utility>

namespace {
constexpr qreal kMillisecondsPerSecond = 1000.0;
} // namespace

CScoreHistoryDialog::CScoreHistoryDialog(std::vector<BureauSeries> history)
    : Dialog(ScoreHistoryTemplate()), history_(std::move(history)) {}

void CScoreHistoryDialog::OnInitDialog() {
    on(ScoreHistoryId::SaveImage, Notification::Clicked, &CScoreHistoryDialog::OnSaveImage);
    on(ScoreHistoryId::Print, Notification::Clicked, &CScoreHistoryDialog::OnPrint);
    const std::u16string summary = ScoreHistoryText(history_);
    if (history_.empty()) {
        // The sentence stands where the chart would; there is nothing to keep.
        setItemText(ScoreHistoryId::Chart, summary);
        item(ScoreHistoryId::SaveImage)->setEnabled(false);
        item(ScoreHistoryId::Print)->setEnabled(false);
        return;
    }
    buildChart();
    view_->setTextAlternative(QString::fromStdU16String(summary));
    view_->setToolTip({});
}

void CScoreHistoryDialog::buildChart() {
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setFont(font());
    chart->legend()->setFont(font());

    auto* time = new QDateTimeAxis();
    time->setFormat(QStringLiteral("dd/MM/yyyy"));
    time->setLabelsFont(font());
    const ChartTimeSpan span = ScoreHistorySpan(history_);
    time->setRange(QDateTime::fromSecsSinceEpoch(span.first),
                   QDateTime::fromSecsSinceEpoch(span.last));
    time->setTickCount(5);
    chart->addAxis(time, Qt::AlignBottom);
    QValueAxis* score = ChartView::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("%d"));
    score->setRange(kChartLowestScore, kChartHighestScore);
    score->setTickCount(7);
    score->setLabelsFont(font());

    for (std::size_t i = 0; i < history_.size(); ++i) {
        const BureauSeries& bureau = history_[i];
        auto* line = new QLineSeries();
        line->setName(QString::fromStdU16String(BureauText(bureau.bureau)));
        for (const ScorePoint& point : bureau.points) {
            line->append(static_cast<qreal>(point.time) * kMillisecondsPerSecond, point.score);
        }
        line->setPointsVisible(true);
        line->setMarkerSize(6);
        ChartView::addSeries(*chart, line);
        const int index = static_cast<int>(i);
        connect(line, &QXYSeries::hovered, this,
                [this, index](const QPointF& point, bool state) { showTip(index, point, state); });
    }

    auto* label = item(ScoreHistoryId::Chart);
    label->hide();
    view_ = new ChartView(QStringLiteral("Score history chart"), this);
    view_->replaceChart(chart);
    view_->setGeometry(label->geometry());
    view_->setFocusPolicy(Qt::StrongFocus);
    // The chart comes first in tab order, then the buttons as the template has them.
    QWidget::setTabOrder(view_, item(ScoreHistoryId::SaveImage));
    QWidget::setTabOrder(item(ScoreHistoryId::SaveImage), item(ScoreHistoryId::Print));
    QWidget::setTabOrder(item(ScoreHistoryId::Print), item(ScoreHistoryId::Close));
    // The window opens on the chart, so a screen reader starts with its summary.
    view_->setFocus(Qt::OtherFocusReason);
}

void CScoreHistoryDialog::showTip(int series, QPointF point, bool state) {
    if (!state) {
        view_->showTip({});
        return;
    }
    // The reading nearest the point reported, measured in the chart's own scale.
    const BureauSeries& bureau = history_[static_cast<std::size_t>(series)];
    const ChartTimeSpan span = ScoreHistorySpan(history_);
    const double timeScale = static_cast<double>(span.last - span.first) * kMillisecondsPerSecond;
    const ScorePoint* nearest = nullptr;
    double best = 0;
    for (const ScorePoint& reading : bureau.points) {
        const double dx =
            (static_cast<double>(reading.time) * kMillisecondsPerSecond - point.x()) / timeScale;
        const double dy = (reading.score - point.y()) / (kChartHighestScore - kChartLowestScore);
        const double distance = dx * dx + dy * dy;
        if (nearest == nullptr || distance < best) {
            nearest = &reading;
            best = distance;
        }
    }
    if (nearest != nullptr) {
        view_->showTip(QString::fromStdU16String(ScorePointText(bureau.bureau, *nearest)));
    }
}

std::u16string CScoreHistoryDialog::imagePath(std::u16string chosen) {
    return ChartView::imagePath(std::move(chosen));
}

std::string CScoreHistoryDialog::imageBytes(const std::u16string& path) const {
    if (view_ == nullptr) {
        return {};
    }
    return view_->imageBytes(path, QStringLiteral("Score History"));
}

void CScoreHistoryDialog::OnSaveImage() {
    const std::optional<std::u16string> chosen = FileChooser::choose(
        this, FileChooser::Request{true, u"Save Image", u"Score History.png",
                                   u"PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)"});
    if (!chosen) {
        return;
    }
    const std::u16string path = imagePath(*chosen);
    const std::string bytes = imageBytes(path);
    if (bytes.empty()) {
        // Nothing was drawn (no memory for the picture): keep what is there.
        const std::string name = Utf16ToUtf8(path.substr(path.find_last_of(u'/') + 1));
        MessageBoxes::framework(this, FileError(FileError::Cause::OutOfMemory, name).Message());
        return;
    }
    WriteExportFile(this, path, bytes);
}

void CScoreHistoryDialog::OnPrint() {
    // The chart is wide, so the paper is offered across; it is laid out for
    // the paper chosen, upright or across.
    PrintSteps steps;
    steps.landscape = true;
    RunPrintJob(
        this, u"Score History",
        [this](const PrintDevice& device) {
            return ScoreHistoryPrintout(history_, device.PrintableWidth(), device.PrintableDepth());
        },
        steps);
}
