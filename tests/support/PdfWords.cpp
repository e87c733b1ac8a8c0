/*
 * Runs pdftotext -bbox to standard output and pulls each page start and word box out of it with
 * one regular expression, counting pages from 1. The other methods work from the stored words:
 * they shift them to millimetres, group them by height, join them, or check them against a margin
 * and each other.
 */
#include "tests/support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace tallivant::test_support {

namespace {} // namespace

PdfWords::PdfWords(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Not finishing within 30 seconds fails the test, but construction goes on with whatever
    // output there is.
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Captures xMin, yMin, xMax, yMax and the text, which is kept exactly as it stands between the
    // tags.
    static const QRegularExpression item(QString::fromLatin1(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = 0;
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            // Each page tag comes before its words, so the first page's words get page 1.
            ++page;
            continue;
        }
        // Captures 4 and 3 change places because the struct puts bottom before right.
        words_.push_back({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(4).toDouble(), m.captured(3).toDouble()});
    }
}

std::vector<PdfWord> PdfWords::inMillimetresFrom(const QRectF& printablePoints) const {
    std::vector<PdfWord> placed;
    for (const PdfWord& word : words_) {
        // Subtracts the area's corner, then converts: 100 points with the area at 28 is 72 points,
        // or 25.4 mm. Right stays at 0.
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
        // Keyed on the exact top value, so words a fraction of a point apart start separate lines.
        // The first word sets the line's page and box.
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

QString PdfWords::text() const {
    QString joined;
    for (const PdfWord& word : words_) {
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return joined;
}

std::vector<std::string> PdfWords::boxProblems(const QRectF& printablePoints) const {
    // Half a point of slack: the boxes are the fonts' own, rounded by pdftotext.
    constexpr double kSlack = 0.5;
    std::vector<std::string> problems;
    for (std::size_t a = 0; a < words_.size(); ++a) {
        const PdfWord& word = words_[a];
        const std::string where =
            "page " + std::to_string(word.page) + ": \"" + word.text.toStdString() + "\"";
        if (word.left < printablePoints.left() - kSlack ||
            word.right > printablePoints.right() + kSlack ||
            word.top < printablePoints.top() - kSlack ||
            word.bottom > printablePoints.bottom() + kSlack) {
            problems.push_back(where + " passes the margin");
        }
        // Words are stored in page order, so the inner loop stops at the first word of another
        // page.
        for (std::size_t b = a + 1; b < words_.size() && words_[b].page == word.page; ++b) {
            const PdfWord& other = words_[b];
            // Boxes may overlap by up to the slack: a right edge at 100.3 against a left edge at
            // 100 still counts as apart.
            const bool apart =
                word.right <= other.left + kSlack || other.right <= word.left + kSlack ||
                word.bottom <= other.top + kSlack || other.bottom <= word.top + kSlack;
            if (!apart) {
                problems.push_back(where + " overlaps \"" + other.text.toStdString() + "\"");
            }
        }
    }
    return problems;
}

} // namespace tallivant::test_support
