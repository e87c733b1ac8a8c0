/*
 * Extends a Qt chart view so that series are styled from the palette and single points can be read
 * by mouse, keyboard and screen reader. The static style helpers tag series with dynamic
 * properties (key, projected, band, rule), and followPalette reapplies styles from those tags
 * whenever the palette changes. replaceChart installs a chart, numbers its untagged lines and
 * wires hovering to a tip for the nearest mark. Arrow, Home and End keys then move a cursor held
 * in currentLine_ and currentPoint_ over the walked lines, which are the non-rule, non-empty XY
 * series. imageBytes renders the scene to PNG, SVG or PDF bytes chosen by the path's suffix.
 */
#include "platform/ChartView.h"

#include "core/TextConversion.h"

#include "core/CalendarTicks.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAreaSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace tallivant::platform {

namespace {
// Saved images are drawn at twice the window's size so they stay sharp.
constexpr int kImageScale = 2;

// Chosen by KindOf from the path's suffix, with Png as the fallback.
enum class ImageKind { Png, Svg, Pdf };

// Colours told apart also by people who see red and green alike; each is
// lightened on a dark palette.
constexpr std::array<QRgb, 7> kKeyColours = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7,
                                             0xE69F00, 0x56B4E9, 0x7F7F7F};
// Each key cycles colours, line styles and marks independently: key 5 takes colour 5 but the line
// style and mark of key 0, and key 35 is the first to repeat all three of key 0.
constexpr std::array<Qt::PenStyle, 5> kKeyLines = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                   Qt::DashDotLine, Qt::DashDotDotLine};
// MarkImage picks the shape as key % kMarkCount, so the enumerators must stay in step with
// kMarkCount.
enum class Mark { Circle, Square, Triangle, Diamond, Cross };
constexpr int kMarkCount = 5;
// kMarkImage is the side in pixels of the drawn mark image; kMarkSize is the size at which the
// series shows it.
constexpr int kMarkImage = 32;
constexpr qreal kMarkSize = 13;
// Callers give times in seconds, while the time axis holds milliseconds, as Formatted expects when
// it reads them back through QDateTime.
constexpr qreal kMillisecondsPerSecond = 1000.0;
// Properties the chart's series carry: their key, a band's index, and that a
// series is a rule the keys do not walk.
constexpr const char* kKeyProperty = "chartKey";
// A projected line is dashed and carries no marks; see ApplyKeyStyle.
constexpr const char* kProjectedProperty = "chartProjected";
constexpr const char* kBandProperty = "chartBand";
constexpr const char* kRuleProperty = "chartRule";

bool DarkPalette(const QPalette& palette) {
    // Lightness runs from 0 to 255, so a base colour below the midpoint counts as a dark theme.
    return palette.color(QPalette::Base).lightness() < 128;
}

QColor KeyColour(int key, const QPalette& palette) {
    // Colours wrap by key, so key 9 gets colour 2; on a dark palette, lighter(140) brightens it by
    // 40%.
    const QColor colour(kKeyColours[static_cast<std::size_t>(key) % kKeyColours.size()]);
    return DarkPalette(palette) ? colour.lighter(140) : colour;
}

// The key's mark, drawn in its colour with an edge in the background's, so
// that marks stay apart where lines cross.
QImage MarkImage(int key, const QColor& colour, const QColor& edge, bool selected) {
    QImage image(kMarkImage, kMarkImage, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A selected mark fills nearly the whole image: the box is 29 pixels wide instead of 22, which
    // leaves room for the ring drawn below.
    const qreal inset = selected ? 1.5 : 5;
    const QRectF box(inset, inset, kMarkImage - 2 * inset, kMarkImage - 2 * inset);
    painter.setPen(QPen(edge, selected ? 3 : 2));
    painter.setBrush(colour);
    const QPointF c = box.center();
    // For example, key 7 draws a triangle, because 7 % 5 is 2.
    switch (static_cast<Mark>(key % kMarkCount)) {
    case Mark::Circle:
        painter.drawEllipse(box);
        break;
    case Mark::Square:
        painter.drawRect(box);
        break;
    case Mark::Triangle:
        painter.drawPolygon(
            QPolygonF({QPointF(c.x(), box.top()), box.bottomRight(), box.bottomLeft()}));
        break;
    case Mark::Diamond:
        painter.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()),
                                       QPointF(c.x(), box.bottom()), QPointF(box.left(), c.y())}));
        break;
    case Mark::Cross:
        // A cross has no fill, so it is stroked twice: first wide in the edge colour, then
        // narrower in its own colour, which gives it the outline the other shapes get from their
        // pen.
        painter.setPen(QPen(edge, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
        painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    }
    // A selected mark also gets a ring in its colour around the whole image.
    if (selected) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 2));
        painter.drawEllipse(QRectF(image.rect()).adjusted(1, 1, -1, -1));
    }
    return image;
}

void ApplyKeyStyle(QXYSeries& series, const QPalette& palette) {
    const int key = series.property(kKeyProperty).toInt();
    const bool projected = series.property(kProjectedProperty).toBool();
    const QColor colour = KeyColour(key, palette);
    // Projected lines are thinner and always dashed, and get no marks; actual lines take their
    // dash style from the key.
    QPen pen(colour, projected ? 2 : 2.5);
    pen.setStyle(projected ? Qt::DashLine
                           : kKeyLines[static_cast<std::size_t>(key) % kKeyLines.size()]);
    series.setPen(pen);
    series.setColor(colour);
    if (!projected) {
        const QColor edge = palette.color(QPalette::Base);
        series.setLightMarker(MarkImage(key, colour, edge, false));
        // The selected marker is edged in the text colour instead of the background, so it stands
        // out against both the line and the chart.
        series.setSelectedLightMarker(MarkImage(key, colour, palette.color(QPalette::Text), true));
        series.setMarkerSize(kMarkSize);
    }
}

void ApplyBandStyle(QAreaSeries& band, const QPalette& palette) {
    const int index = band.property(kBandProperty).toInt();
    // Faint steps of the text colour: neighbours differ in lightness, not hue.
    QColor shade = palette.color(QPalette::Text);
    // Bands alternate by parity, so band 0 gets alpha 0.05 and band 1 gets 0.12.
    shade.setAlphaF(index % 2 == 0 ? 0.05F : 0.12F);
    band.setBrush(shade);
    band.setPen(Qt::NoPen);
}

void ApplyRuleStyle(QXYSeries& line, const QPalette& palette) {
    QPen pen(palette.color(QPalette::Text), 2, Qt::DashLine);
    line.setPen(pen);
    line.setColor(pen.color());
}

QString Formatted(const QAbstractAxis* axis, double value) {
    // A category axis is read as the time axis built by addTimeAxis, so its values are taken as
    // milliseconds since the epoch.
    if (const auto* category = qobject_cast<const QCategoryAxis*>(axis)) {
        // A time axis: milliseconds.
        (void)category;
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(value))
            .toString(QStringLiteral("dd/MM/yyyy"));
    }
    if (const auto* values = qobject_cast<const QValueAxis*>(axis)) {
        const QString format = values->labelFormat();
        // A format with d or i needs an int argument, so the value is rounded first: 2.6 with "%d"
        // gives "3".
        if (format.contains(QLatin1Char('d')) || format.contains(QLatin1Char('i'))) {
            return QString::asprintf(format.toUtf8().constData(),
                                     static_cast<int>(std::lround(value)));
        }
        // Other non-empty formats receive the double; an empty format, or an axis of any other
        // type, falls back to QString::number.
        if (!format.isEmpty()) {
            return QString::asprintf(format.toUtf8().constData(), value);
        }
    }
    return QString::number(value);
}

bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() &&
           SameIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

// Anything that is not .svg or .pdf is written as PNG, matching imagePath, which appends .png.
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
    // Other classes get nullptr, which leaves them to Qt's other factories.
    if (key == QLatin1String("QChartView") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}
} // namespace

void ChartView::installAccessibility() {
    // The static local is initialised once per process, so the factory is installed only once
    // however many views call this.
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
    // The old chart is taken before setChart, so that it can be deleted once the view has switched
    // to the new one.
    QChart* old = this->chart();
    // The key draws each line as the chart does, with its mark, or its dash
    // where it has none, not a swatch of colour alone; a name cut for room
    // shows whole in its tip.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->legend()->setShowToolTips(true);
    setChart(chart);
    delete old;
    // Any earlier cursor pointed into the old chart's lines, so it is cleared; the next arrow key
    // starts at the first mark.
    currentLine_ = -1;
    currentPoint_ = -1;
    const std::vector<QXYSeries*> lines = walkedLines();
    // A chart that gave its lines no keys gets them in order, so that its
    // lines too differ in line style and mark, not in colour alone.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Keys already set by styleSeries are kept, and the rest take their walked position: an
        // untagged second line gets key 1.
        if (!lines[i]->property(kKeyProperty).isValid()) {
            lines[i]->setProperty(kKeyProperty, static_cast<int>(i));
        }
    }
    // This runs after the keys are assigned, so every walked line receives its key style here.
    followPalette();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QXYSeries* line = lines[i];
        const int index = static_cast<int>(i);
        connect(line, &QXYSeries::hovered, this,
                [this, line, index](const QPointF& at, bool state) {
                    // The pointer leaving a line, or an empty line, hides the tip.
                    if (!state || line->count() == 0) {
                        showTip({});
                        return;
                    }
                    // The mark nearest the place reported, measured in the axes' own scales.
                    const auto* x =
                        qobject_cast<QValueAxis*>(this->chart()->axes(Qt::Horizontal).value(0));
                    const auto* y =
                        qobject_cast<QValueAxis*>(this->chart()->axes(Qt::Vertical).value(0));
                    // Distances are divided by each axis's span, so neither scale dominates: with
                    // spans 100 and 10, dx 5 and dy 0.5 weigh the same. The 1e-9 floor guards a
                    // zero span, and a missing value axis leaves the raw difference.
                    const double width = x != nullptr ? std::max(x->max() - x->min(), 1e-9) : 1;
                    const double height = y != nullptr ? std::max(y->max() - y->min(), 1e-9) : 1;
                    int nearest = 0;
                    double best = -1;
                    for (int point = 0; point < line->count(); ++point) {
                        const QPointF p = line->at(point);
                        const double dx = (p.x() - at.x()) / width;
                        const double dy = (p.y() - at.y()) / height;
                        // best < 0 marks the first point; the strict comparison keeps the earlier
                        // point on a tie.
                        if (best < 0 || dx * dx + dy * dy < best) {
                            best = dx * dx + dy * dy;
                            nearest = point;
                        }
                    }
                    // index is the line's position among the walked lines when the connection was
                    // made.
                    showTip(pointText(index, nearest));
                });
    }
}

void ChartView::setPointText(PointText text) {
    pointText_ = std::move(text);
}

std::vector<QXYSeries*> ChartView::walkedLines() const {
    std::vector<QXYSeries*> lines;
    if (chart() == nullptr) {
        return lines;
    }
    for (QAbstractSeries* series : chart()->series()) {
        auto* line = qobject_cast<QXYSeries*>(series);
        // Rule lines and empty series are skipped, so keys, hovering, pointText and the keyboard
        // cursor all count only these lines.
        if (line != nullptr && !line->property(kRuleProperty).toBool() && line->count() > 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

QString ChartView::pointText(int line, int point) const {
    // A callback given through setPointText replaces the default text, which is the series name
    // followed by x and y on their own lines, each prefixed with its axis title when there is one.
    if (pointText_) {
        return pointText_(line, point);
    }
    const QXYSeries* series = walkedLines()[static_cast<std::size_t>(line)];
    const QPointF at = series->at(point);
    const QAbstractAxis* x = chart()->axes(Qt::Horizontal).value(0);
    const QAbstractAxis* y = chart()->axes(Qt::Vertical).value(0);
    const auto named = [](const QAbstractAxis* axis, const QString& value) {
        return axis != nullptr && !axis->titleText().isEmpty()
                   ? axis->titleText() + QStringLiteral(": ") + value
                   : value;
    };
    return series->name() + QLatin1Char('\n') + named(x, Formatted(x, at.x())) + QLatin1Char('\n') +
           named(y, Formatted(y, at.y()));
}

void ChartView::moveTo(int line, int point) {
    const std::vector<QXYSeries*> lines = walkedLines();
    // The previous selection is cleared only if its index still names a walked line.
    if (currentLine_ >= 0 && currentLine_ < static_cast<int>(lines.size())) {
        lines[static_cast<std::size_t>(currentLine_)]->deselectAllPoints();
    }
    currentLine_ = line;
    currentPoint_ = point;
    QXYSeries* series = lines[static_cast<std::size_t>(line)];
    series->selectPoint(point);
    const QString text = pointText(line, point);
    // The mark's chart position is mapped through scene and view to the screen, so the tip sits at
    // the mark rather than at the cursor.
    const QPoint place = mapFromScene(chart()->mapToPosition(series->at(point), series));
    QToolTip::showText(mapToGlobal(place), text, this);
    // A screen reader hears the mark as the chart's value.
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    const std::vector<QXYSeries*> lines = walkedLines();
    const int key = event->key();
    // Other keys, or a chart without walked lines, go to the base view unchanged.
    if (lines.empty() || (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up &&
                          key != Qt::Key_Down && key != Qt::Key_Home && key != Qt::Key_End)) {
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
    // With no cursor, or one that no longer fits, any navigation key selects the first mark of the
    // first line.
    if (currentLine_ < 0 || currentLine_ >= static_cast<int>(lines.size())) {
        moveTo(0, 0);
        return;
    }
    int line = currentLine_;
    // The stored point is clamped in case the line now has fewer points.
    int point = std::min(currentPoint_, lines[static_cast<std::size_t>(line)]->count() - 1);
    const auto count = [&lines](int l) { return lines[static_cast<std::size_t>(l)]->count(); };
    switch (key) {
    case Qt::Key_Left:
        point = std::max(point - 1, 0);
        break;
    case Qt::Key_Right:
        point = std::min(point + 1, count(line) - 1);
        break;
    case Qt::Key_Home:
        point = 0;
        break;
    case Qt::Key_End:
        point = count(line) - 1;
        break;
    default: {
        // To the next line, at the mark nearest in time.
        const int next = key == Qt::Key_Down ? line + 1 : line - 1;
        // At the first or last line, Up or Down keeps the current mark, and moveTo announces it
        // again.
        if (next < 0 || next >= static_cast<int>(lines.size())) {
            break;
        }
        const double x = lines[static_cast<std::size_t>(line)]->at(point).x();
        const QXYSeries* to = lines[static_cast<std::size_t>(next)];
        int nearest = 0;
        // The nearest mark is found by x only; on a tie the earlier one wins, so with x 10 and
        // marks at 8 and 12 the one at 8 is taken.
        for (int i = 1; i < to->count(); ++i) {
            if (std::abs(to->at(i).x() - x) < std::abs(to->at(nearest).x() - x)) {
                nearest = i;
            }
        }
        line = next;
        point = nearest;
        break;
    }
    }
    moveTo(line, point);
}

void ChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        followPalette();
    }
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    // A tip shown by keyboard movement would otherwise stay on screen after the focus leaves.
    QToolTip::hideText();
}

void ChartView::followPalette() {
    QChart* chart = this->chart();
    if (chart == nullptr) {
        return;
    }
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::Text);
    QColor grid = text;
    // The grid is the text colour at a quarter opacity, so it stays faint on both light and dark
    // palettes.
    grid.setAlphaF(0.25F);
    chart->setBackgroundBrush(colours.color(QPalette::Base));
    chart->setBackgroundPen(Qt::NoPen);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    // The chart area takes the Base colour and the view around it takes Window, as a text box sits
    // in a dialog.
    setBackgroundBrush(colours.color(QPalette::Window));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
    // Only tagged series are restyled: an area series needs a band index, and for an XY series the
    // rule tag is checked before the key, so series without tags keep their own look.
    for (QAbstractSeries* series : chart->series()) {
        if (auto* band = qobject_cast<QAreaSeries*>(series)) {
            if (band->property(kBandProperty).isValid()) {
                ApplyBandStyle(*band, colours);
            }
        } else if (auto* line = qobject_cast<QXYSeries*>(series)) {
            if (line->property(kRuleProperty).toBool()) {
                ApplyRuleStyle(*line, colours);
            } else if (line->property(kKeyProperty).isValid()) {
                ApplyKeyStyle(*line, colours);
            }
        }
    }
}

void ChartView::styleSeries(QXYSeries& series, int key, bool projected) {
    series.setProperty(kKeyProperty, key);
    series.setProperty(kProjectedProperty, projected);
    // Projected lines show no points, matching ApplyKeyStyle, which gives them no markers.
    series.setPointsVisible(!projected);
    // The series may not be in a view yet, so the application palette is used; followPalette
    // restyles it later with the view's own palette.
    ApplyKeyStyle(series, QGuiApplication::palette());
}

void ChartView::styleBand(QAreaSeries& band, int index) {
    band.setProperty(kBandProperty, index);
    ApplyBandStyle(band, QGuiApplication::palette());
}

void ChartView::styleGoal(QLineSeries& line) {
    line.setProperty(kRuleProperty, true);
    ApplyRuleStyle(line, QGuiApplication::palette());
}

void ChartView::addTimeAxis(QChart& chart, std::int64_t first, std::int64_t last,
                            const QFont& font) {
    auto* axis = new QCategoryAxis();
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(font);
    // first and last are seconds; the axis works in milliseconds.
    const qreal from = static_cast<qreal>(first) * kMillisecondsPerSecond;
    const qreal to = static_cast<qreal>(last) * kMillisecondsPerSecond;
    axis->setStartValue(from);
    const std::vector<CalendarTick> ticks = CalendarTicks(first, last, 8);
    if (ticks.empty()) {
        // Within one month: its ends by date.
        axis->append(Formatted(axis, to), to);
    }
    for (const CalendarTick& tick : ticks) {
        axis->append(QString::fromStdU16String(tick.label),
                     static_cast<qreal>(tick.time) * kMillisecondsPerSecond);
    }
    chart.addAxis(axis, Qt::AlignBottom);
    // The range is set after the axis is added, so it spans exactly first to last whatever labels
    // were appended.
    axis->setRange(from, to);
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
    // The series is attached to every axis the chart holds at this moment, so the axes must be
    // added before the series.
    for (QAbstractAxis* axis : chart.axes()) {
        series->attachAxis(axis);
    }
}

std::u16string ChartView::imagePath(std::u16string chosen) {
    // Without a known suffix, .png is appended: "chart" becomes "chart.png", and "chart.jpg"
    // becomes "chart.jpg.png".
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
    // Every format renders the same source rectangle of the scene; only the target rectangle
    // differs.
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
        // The chart is scaled to fit the page and keep its shape: an 800×400 view on a 10000×7000
        // page gives min(12.5, 17.5) = 12.5, so the target is 10000×5000.
        const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                      static_cast<double>(page.height()) / size.height());
        const QRectF target(0, 0, size.width() * scale, size.height() * scale);
        draw(painter, target);
        break;
    }
    case ImageKind::Png: {
        // PNG is drawn at twice the view's size onto white, so areas the scene leaves transparent
        // come out white.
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
    // The encoded bytes are copied into a std::string for the caller to store.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace tallivant::platform
