#pragma once

#include "core/Namespaces.h"

#include <QChartView>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAreaSeries;
class QChart;
class QLineSeries;
class QXYSeries;
class QValueAxis;

namespace tallivant::platform {

// A chart in a window: drawn smooth, announced to a screen reader as a chart
// with the same in words, tips beside the pointer, and the chart drawn into an
// image file. Each line is told apart by colour, line style and mark alike, so
// it reads in grayscale and without colour vision; the chart takes its colours
// from the palette, dark or light. The arrow keys walk the marks of the lines
// (Left and Right along a line, Up and Down between lines, Home and End) and
// tell each as pointing at it does.
class ChartView : public QChartView {
    Q_OBJECT
public:
    // What a screen reader is told about every chart view. Once, at start, so
    // that it does not hang on which chart the user opens first.
    static void installAccessibility();

    ChartView(const QString& accessibleName, QWidget* parent);

    // Shows chart instead of the one shown, which is deleted.
    void replaceChart(QChart* chart);
    // The chart in words, for a screen reader and for the saved image.
    void setTextAlternative(const QString& text);
    // A tip beside the pointer; an empty text takes it away.
    void showTip(const QString& text);

    // What a mark tells (line: the index among the lines walked, in the order
    // they were added; point: its index in the line). Without one, a mark
    // tells its line's name and both values as the axes write them.
    using PointText = std::function<QString(int line, int point)>;
    void setPointText(PointText text);
    // The line and mark the keys last moved to; -1 before any.
    int currentLine() const { return currentLine_; }
    int currentPoint() const { return currentPoint_; }

    // The look a key (a bureau, a creditor, a plan's order) keeps whatever
    // else is shown: its colour, line style and mark. projected: the same
    // colour dashed thinner and without marks, for what is foreseen beside
    // what happened.
    static void styleSeries(QXYSeries& series, int key, bool projected = false);
    // A shaded band behind the lines, the index telling neighbours apart;
    // neither walked nor in the key.
    static void styleBand(QAreaSeries& band, int index);
    // A goal or limit: a dashed rule in the text colour; not walked.
    static void styleGoal(QLineSeries& line);
    // A time axis at the bottom from first to last (time values, seconds),
    // ticked on month or year starts.
    static void addTimeAxis(QChart& chart, std::int64_t first, std::int64_t last,
                            const QFont& font);

    // A value axis on side of chart, its labels written by format.
    static QValueAxis* addValueAxis(QChart& chart, Qt::Alignment side, const QString& format);
    // Adds series to chart, measured on every axis the chart has.
    static void addSeries(QChart& chart, QXYSeries* series);

    // The name an image is saved under: the chosen one when it ends in .png,
    // .svg or .pdf (any case), else the chosen one with ".png" added.
    static std::u16string imagePath(std::u16string chosen);
    // The chart as the file at such a path holds it: PNG, SVG or PDF by its
    // extension; title names the drawing in SVG and PDF.
    std::string imageBytes(const std::u16string& path, const QString& title) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The lines the keys walk: every line but bands and rules.
    std::vector<QXYSeries*> walkedLines() const;
    void moveTo(int line, int point);
    QString pointText(int line, int point) const;
    // The chart's background, texts and rules in the palette's colours.
    void followPalette();

    PointText pointText_;
    int currentLine_ = -1;
    int currentPoint_ = -1;
};

} // namespace tallivant::platform
