#include "platform/ChartView.h"

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <set>

namespace tallivant::ui {

namespace {

// A chart as a window that gives its lines no looks of their own makes it.
QChart* UnstyledChart() {
    auto* chart = new QChart();
    chart->setTitle(QStringLiteral("Total owed over time"));
    QValueAxis* month = ChartView::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("%d"));
    QValueAxis* owed = ChartView::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("$%.0f"));
    month->setTitleText(QStringLiteral("Month"));
    month->setRange(0, 3);
    owed->setRange(0, 1000);
    for (const char* name : {"Avalanche", "Snowball", "Minimums only"}) {
        auto* line = new QLineSeries();
        line->setName(QString::fromLatin1(name));
        line->append({{0, 900}, {1, 600.4}, {2, 300}});
        ChartView::addSeries(*chart, line);
    }
    return chart;
}

// Lines differ in line style as well as colour, the keys walk them with the
// axes' own words, and the chart takes the palette's colours, dark or light.
TEST(ChartViewTest, LinesDifferBeyondColourAreWalkedAndFollowThePalette) {
    ChartView view(QStringLiteral("Total owed over time"), nullptr);
    view.resize(500, 300);
    view.replaceChart(UnstyledChart());
    std::set<int> styles;
    std::set<QRgb> colours;
    for (QAbstractSeries* series : view.chart()->series()) {
        const QPen pen = static_cast<QLineSeries*>(series)->pen();
        styles.insert(static_cast<int>(pen.style()));
        colours.insert(pen.color().rgb());
    }
    EXPECT_EQ(styles.size(), 3u);
    EXPECT_EQ(colours.size(), 3u);

    view.show();
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.currentPoint(), 0); // the first key lands on the first mark
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.currentLine(), 1);
    EXPECT_EQ(view.currentPoint(), 1);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Snowball\nMonth: 1\n$600"));

    QPalette dark = view.palette();
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    view.setPalette(dark);
    EXPECT_EQ(view.chart()->backgroundBrush().color(), QColor(0x1e, 0x1e, 0x1e));
    EXPECT_EQ(view.chart()->titleBrush().color(), QColor(0xee, 0xee, 0xee));
    for (QAbstractAxis* axis : view.chart()->axes()) {
        EXPECT_EQ(axis->labelsColor(), QColor(0xee, 0xee, 0xee));
    }
    view.hide();
}

// A saved drawing carries the chart's title and its axes' titles.
TEST(ChartViewTest, SavedDrawingsCarryTheTitleAndAxisTitles) {
    ChartView view(QStringLiteral("Total owed over time"), nullptr);
    view.resize(500, 300);
    QChart* chart = UnstyledChart();
    chart->axes(Qt::Vertical).value(0)->setTitleText(QStringLiteral("Owed"));
    view.replaceChart(chart);
    const std::string svg = view.imageBytes(u"chart.svg", QStringLiteral("Plan"));
    for (const char* words : {"Total owed over time", "Month", "Owed"}) {
        EXPECT_NE(svg.find(words), std::string::npos) << words;
    }
}

} // namespace

} // namespace tallivant::ui
