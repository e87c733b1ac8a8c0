#pragma once

#include <QChartView>
#include <QString>

#include <string>

class QChart;
class QXYSeries;
class QValueAxis;

// A chart in a window: drawn smooth, announced to a screen reader as a chart
// with the same in words, tips beside the pointer, and the chart drawn into an
// image file.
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
};
