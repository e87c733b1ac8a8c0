#include "tests/support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {
constexpr double kMillimetresPerPoint = 25.4 / 72.0;
} // namespace

PdfWords::PdfWords(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression item(QString::fromLatin1(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = 0;
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        words_.push_back({page, m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble()});
    }
}

std::vector<PdfWord> PdfWords::inMillimetresFrom(const QRectF& printablePoints) const {
    std::vector<PdfWord> placed;
    for (const PdfWord& word : words_) {
        placed.push_back({word.page, word.text,
                          (word.left - printablePoints.left()) * kMillimetresPerPoint,
                          (word.top - printablePoints.top()) * kMillimetresPerPoint,
                          (word.bottom - printablePoints.top()) * kMillimetresPerPoint});
    }
    return placed;
}

std::vector<PdfWord> PdfWords::lines() const {
    std::map<double, PdfWord> byTop;
    for (const PdfWord& word : words_) {
        PdfWord& line = byTop[word.top];
        if (line.text.isEmpty()) {
            line = word;
        } else {
            line.text += QLatin1Char(' ') + word.text;
        }
    }
    std::vector<PdfWord> lines;
    for (const auto& [top, line] : byTop) {
        lines.push_back(line);
    }
    return lines;
}
