#include "platform/ChartView.h"

#include "core/TextConversion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QChart>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <string_view>

namespace {
// Saved images are drawn at twice the window's size so they stay sharp.
constexpr int kImageScale = 2;

enum class ImageKind { Png, Svg, Pdf };

bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() &&
           SameIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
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

// A screen reader announces the chart as a chart, not as an empty pane.
QAccessibleInterface* ChartAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String("QChartView") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}
} // namespace

void ChartView::installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    (void)installed;
}

ChartView::ChartView(const QString& accessibleName, QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(accessibleName);
}

void ChartView::replaceChart(QChart* chart) {
    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

void ChartView::setTextAlternative(const QString& text) {
    setAccessibleDescription(text);
}

void ChartView::showTip(const QString& text) {
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), text, this);
}

QValueAxis* ChartView::addValueAxis(QChart& chart, Qt::Alignment side, const QString& format) {
    auto* axis = new QValueAxis();
    axis->setLabelFormat(format);
    chart.addAxis(axis, side);
    return axis;
}

void ChartView::addSeries(QChart& chart, QXYSeries* series) {
    chart.addSeries(series);
    for (QAbstractAxis* axis : chart.axes()) {
        series->attachAxis(axis);
    }
}

std::u16string ChartView::imagePath(std::u16string chosen) {
    if (!EndsWith(chosen, u".png") && !EndsWith(chosen, u".svg") && !EndsWith(chosen, u".pdf")) {
        chosen += u".png";
    }
    return chosen;
}

std::string ChartView::imageBytes(const std::u16string& path, const QString& title) const {
    const QSize size = this->size();
    // A window not shown yet has laid nothing out; the image is drawn at the
    // window's size all the same.
    if (chart()->size() != QSizeF(size)) {
        chart()->resize(size);
        scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    }
    const QRectF source(QPointF(0, 0), size);
    const auto draw = [this, &source](QPainter& painter, const QRectF& target) {
        scene()->render(&painter, target, source);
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
        svg.setTitle(title);
        svg.setDescription(accessibleDescription());
        QPainter painter(&svg);
        draw(painter, source);
        break;
    }
    case ImageKind::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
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
