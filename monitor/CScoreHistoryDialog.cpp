#include "monitor/CScoreHistoryDialog.h"

#include "common/ExportFile.h"
#include "common/PrintJob.h"
#include "core/FileError.h"
#include "core/PrintDevice.h"
#include "core/TextConversion.h"
#include "monitor/ScoreHistoryTemplate.h"
#include "monitor/logic/Bureau.h"
#include "monitor/logic/ScoreHistoryPrintout.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>
#include <utility>

namespace {
constexpr qreal kMillisecondsPerSecond = 1000.0;
// Saved images are drawn at twice the window's size so they stay sharp.
constexpr int kImageScale = 2;

enum class ImageKind { Png, Svg, Pdf };

bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() &&
           SameIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

// A screen reader announces the chart as a chart, not as an empty pane.
QAccessibleInterface* ChartAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String("QChartView") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

ImageKind KindOf(const std::u16string& path) {
    if (EndsWith(path, u".svg")) {
        return ImageKind::Svg;
    }
    if (EndsWith(path, u".pdf")) {
        return ImageKind::Pdf;
    }
    return ImageKind::Png;
}
} // namespace

CScoreHistoryDialog::CScoreHistoryDialog(std::vector<BureauSeries> history)
    : Dialog(ScoreHistoryTemplate()), history_(std::move(history)) {
    static const bool installed = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    (void)installed;
}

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
    view_->setAccessibleName(QStringLiteral("Score history chart"));
    view_->setAccessibleDescription(QString::fromStdU16String(summary));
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
    auto* score = new QValueAxis();
    score->setRange(kChartLowestScore, kChartHighestScore);
    score->setTickCount(7);
    score->setLabelFormat(QStringLiteral("%d"));
    score->setLabelsFont(font());
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(score, Qt::AlignLeft);

    for (std::size_t i = 0; i < history_.size(); ++i) {
        const BureauSeries& bureau = history_[i];
        auto* line = new QLineSeries();
        line->setName(QString::fromStdU16String(BureauText(bureau.bureau)));
        for (const ScorePoint& point : bureau.points) {
            line->append(static_cast<qreal>(point.time) * kMillisecondsPerSecond, point.score);
        }
        line->setPointsVisible(true);
        line->setMarkerSize(6);
        chart->addSeries(line);
        line->attachAxis(time);
        line->attachAxis(score);
        const int index = static_cast<int>(i);
        connect(line, &QXYSeries::hovered, this,
                [this, index](const QPointF& point, bool state) { showTip(index, point, state); });
    }

    auto* label = item(ScoreHistoryId::Chart);
    label->hide();
    view_ = new QChartView(chart, this);
    view_->setRenderHint(QPainter::Antialiasing);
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
        QToolTip::hideText();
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
        QToolTip::showText(QCursor::pos(),
                           QString::fromStdU16String(ScorePointText(bureau.bureau, *nearest)),
                           view_);
    }
}

std::u16string CScoreHistoryDialog::imagePath(std::u16string chosen) {
    if (!EndsWith(chosen, u".png") && !EndsWith(chosen, u".svg") && !EndsWith(chosen, u".pdf")) {
        chosen += u".png";
    }
    return chosen;
}

std::string CScoreHistoryDialog::imageBytes(const std::u16string& path) const {
    if (view_ == nullptr) {
        return {};
    }
    const QSize size = view_->size();
    // A window not shown yet has laid nothing out; the image is drawn at the
    // window's size all the same.
    if (view_->chart()->size() != QSizeF(size)) {
        view_->chart()->resize(size);
        view_->scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    }
    const QRectF source(QPointF(0, 0), size);
    const auto draw = [this, &source](QPainter& painter, const QRectF& target) {
        view_->scene()->render(&painter, target, source);
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (KindOf(path)) {
    case ImageKind::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Score History"));
        svg.setDescription(view_->accessibleDescription());
        QPainter painter(&svg);
        draw(painter, source);
        break;
    }
    case ImageKind::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Score History"));
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&pdf);
        // The chart keeps its shape, as wide as the page allows.
        const QRect page = painter.viewport();
        const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                      static_cast<double>(page.height()) / size.height());
        const QRectF target(0, 0, size.width() * scale, size.height() * scale);
        draw(painter, target);
        break;
    }
    case ImageKind::Png: {
        QImage image(size * kImageScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, QRectF(image.rect()));
        }
        image.save(&buffer, "PNG");
        break;
    }
    }
    buffer.close();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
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
