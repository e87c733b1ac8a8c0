#include "CreditMonitorFixture.h"

#include "monitor/CScoreHistoryDialog.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/ScoreHistoryTemplate.h"
#include "monitor/logic/ScoreHistory.h"
#include "platform/FileChooser.h"
#include "platform/PrintDialog.h"
#include "tests/support/PrintRecorder.h"

#include <QAbstractAxis>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {
constexpr int kEquifax = 0, kExperian = 1, kFico = 3;

ScoreCollection sampleLog() {
    return {
        Score(kEquifax, At(2008, 3, 5, 14, 30), u"Bank", 650),
        Score(kExperian, At(2008, 1, 2), u"Card", 700),
        Score(kEquifax, At(2009, 6, 1), u"Later", 690),
        Score(kFico, At(2010, 12, 31, 23, 59), u"Last", 720),
    };
}

class ScoreHistoryWindowTest : public CreditMonitorFixture {
protected:
    void TearDown() override {
        FileChooser::clearScript();
        PrintDialog::clearScript();
        CreditMonitorFixture::TearDown();
    }
    // Opens the chart from the page and hands the window to inspect.
    void openChart(const std::function<void(CScoreHistoryDialog&)>& inspect) {
        int opened = 0;
        Dialog::setModalScript([&](Dialog& window) {
            ++opened;
            inspect(static_cast<CScoreHistoryDialog&>(window));
        });
        click(CredMonId::Chart);
        Dialog::clearModalScript();
        ASSERT_EQ(opened, 1);
    }
};

TEST_F(ScoreHistoryWindowTest, DrawsALinePerBureauShownOnFixedScoreAxisAcrossTheReadings) {
    start(sampleLog());
    struct Case {
        int filter;
        QStringList bureaus;
    };
    const Case cases[] = {
        {0, {u"Equifax"_qs, u"Experian"_qs, u"FICO"_qs}},
        {1, {u"Equifax"_qs}},
    };
    for (const Case& c : cases) {
        chooseFilter(c.filter);
        openChart([&](CScoreHistoryDialog& window) {
            ASSERT_NE(window.chartView(), nullptr);
            QChart* chart = window.chartView()->chart();
            QStringList names;
            for (QAbstractSeries* series : chart->series()) {
                names << series->name();
                EXPECT_TRUE(static_cast<QLineSeries*>(series)->pointsVisible());
            }
            EXPECT_EQ(names, c.bureaus);
            auto* score = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
            ASSERT_NE(score, nullptr);
            EXPECT_EQ(score->min(), 300);
            EXPECT_EQ(score->max(), 900);
            auto* time = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
            ASSERT_NE(time, nullptr);
            // From a little before the first reading to a little after the last.
            const QDateTime first = c.filter == 0 ? QDateTime(QDate(2008, 1, 2), QTime(0, 0))
                                                  : QDateTime(QDate(2008, 3, 5), QTime(14, 30));
            const QDateTime last = c.filter == 0 ? QDateTime(QDate(2010, 12, 31), QTime(23, 59))
                                                 : QDateTime(QDate(2009, 6, 1), QTime(0, 0));
            const qint64 tenth = first.secsTo(last) / 10;
            EXPECT_LT(time->min(), first);
            EXPECT_GT(time->min(), first.addSecs(-tenth));
            EXPECT_GT(time->max(), last);
            EXPECT_LT(time->max(), last.addSecs(tenth));
            // A screen reader hears the chart in words.
            EXPECT_EQ(window.chartView()->accessibleDescription().toStdU16String(),
                      ScoreHistoryText(ScoreHistory(page().scores(), c.filter)));
            // The window opens on the chart, Tab goes on to the buttons, and a
            // screen reader announces it as a chart.
            window.show();
            QApplication::setActiveWindow(&window);
            window.focusFirstOrLast();
            EXPECT_EQ(QApplication::focusWidget(), window.chartView());
            QTest::keyClick(window.chartView(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), window.item(ScoreHistoryId::SaveImage));
            QAccessibleInterface* spoken =
                QAccessible::queryAccessibleInterface(window.chartView());
            ASSERT_NE(spoken, nullptr);
            EXPECT_EQ(spoken->role(), QAccessible::Chart);
            EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Score history chart"));
        });
    }
}

TEST_F(ScoreHistoryWindowTest, PointingAtAReadingTellsItsDateBureauScoreChangeAndName) {
    start(sampleLog());
    openChart([&](CScoreHistoryDialog& window) {
        window.show();
        auto* equifax = static_cast<QLineSeries*>(window.chartView()->chart()->series().value(0));
        ASSERT_NE(equifax, nullptr);
        // The toolkit reports a point near the mark, not exactly on it.
        const QPointF later = equifax->at(1);
        emit equifax->hovered(later + QPointF(3600 * 1000, 2), true);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Date: 01/06/2009\nBureau: Equifax\nScore: "
                                                   "690\nChange: +40\nName: Later"));
        emit equifax->hovered(later, false);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    });
}

TEST_F(ScoreHistoryWindowTest, AnEmptyLogOrFilterSaysSoInsteadOfAChart) {
    start(sampleLog());
    chooseFilter(3); // Trans Union: no readings
    openChart([&](CScoreHistoryDialog& window) {
        EXPECT_EQ(window.chartView(), nullptr);
        EXPECT_EQ(window.itemText(ScoreHistoryId::Chart), kNoScoreHistory);
        EXPECT_FALSE(window.item(ScoreHistoryId::SaveImage)->isEnabled());
        EXPECT_FALSE(window.item(ScoreHistoryId::Print)->isEnabled());
    });
}

TEST_F(ScoreHistoryWindowTest, SavesTheImageInTheFormatTheNameAsksFor) {
    start(sampleLog());
    struct Case {
        std::string chosen;
        std::string written;
        QByteArray start;
    };
    const Case cases[] = {
        {"chart.png", "chart.png", "\x89PNG"},
        {"chart.PDF", "chart.PDF", "%PDF"},
        {"chart.svg", "chart.svg", "<?xml"},
        {"chart", "chart.png", "\x89PNG"},
    };
    for (const Case& c : cases) {
        FileChooser::setScript([&](const FileChooser::Request& request) {
            EXPECT_TRUE(request.forSaving);
            return std::optional<std::u16string>(
                QString::fromStdString(path(c.chosen)).toStdU16String());
        });
        openChart([&](CScoreHistoryDialog& window) {
            window.sendCommand(ScoreHistoryId::SaveImage, Notification::Clicked);
        });
        QFile file(QString::fromStdString(path(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.start)) << c.written;
        if (c.start == "\x89PNG") {
            // Drawn at twice the window's size, and not blank.
            const QImage image = QImage::fromData(bytes, "PNG");
            EXPECT_GT(image.width(), 1000);
            EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 2), QColor());
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreHistoryWindowTest, PrintsTheChartFittedToThePaper) {
    start(sampleLog());
    auto recorder = std::make_shared<PrintRecorder>();
    PrintDialog::setScript([&] { return PrintDialogChoice::device(recorder); });
    openChart([&](CScoreHistoryDialog& window) {
        window.sendCommand(ScoreHistoryId::Print, Notification::Clicked);
    });
    const std::vector<PrintCall> docs = recorder->callsOf(PrintCallKind::StartDoc);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].text, u"Score History");
    EXPECT_EQ(recorder->callsOf(PrintCallKind::StartPage).size(), 1u);
    std::vector<std::u16string> texts;
    for (const PrintCall& call : recorder->callsOf(PrintCallKind::TextOut)) {
        texts.push_back(call.text);
    }
    // The key names the bureaus charted, and the axis its ends.
    for (const std::u16string_view expected : {u"Equifax", u"Experian", u"FICO", u"300", u"900"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
    }
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"Trans Union"), texts.end());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreHistoryWindowTest, EnterPressesTheFocusedButtonInsteadOfClosingTheWindow) {
    start(sampleLog());
    auto recorder = std::make_shared<PrintRecorder>();
    int printDialogs = 0;
    PrintDialog::setScript([&] {
        ++printDialogs;
        return PrintDialogChoice::device(recorder);
    });
    openChart([&](CScoreHistoryDialog& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        QWidget* print = window.item(ScoreHistoryId::Print);
        print->setFocus();
        QTest::keyClick(print, Qt::Key_Return);
        QTest::keyClick(print, Qt::Key_Enter, Qt::KeypadModifier);
        window.hide();
    });
    // Each Enter pressed Print.
    EXPECT_EQ(printDialogs, 2);
    EXPECT_EQ(recorder->callsOf(PrintCallKind::StartDoc).size(), 2u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreHistoryWindowTest, OffersThePaperAcrossAndPrintsOnIt) {
    start(sampleLog());
    const QString pdf = QString::fromStdString(path("chart.pdf"));
    PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
    openChart([&](CScoreHistoryDialog& window) {
        window.sendCommand(ScoreHistoryId::Print, Notification::Clicked);
    });
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(text);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    EXPECT_EQ(text.count(QStringLiteral("/Type /Page\n")) +
                  text.count(QStringLiteral("/Type /Page\r")) +
                  text.count(QStringLiteral("/Type /Page ")),
              1);
    EXPECT_TRUE(messages.empty());
}

} // namespace
