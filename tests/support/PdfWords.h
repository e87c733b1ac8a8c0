#pragma once

#include "core/Namespaces.h"

#include <QRectF>
#include <QString>

#include <string>
#include <vector>

namespace tallivant::test_support {

// A PDF measures in points, 72 to the inch.
inline constexpr double kMillimetresPerPoint = 25.4 / 72.0;

// One printed word as pdftotext places it. Pages count from 1.
struct PdfWord {
    int page = 0;
    QString text;
    double left = 0;
    double top = 0;
    double bottom = 0;
    double right = 0;
};

// The words of a PDF file read back with pdftotext, to check where a print-out
// put its texts: positions in points from the top-left corner of the paper.
class PdfWords {
public:
    explicit PdfWords(const QString& pdf);

    const std::vector<PdfWord>& words() const { return words_; }
    // The words with positions in millimetres from the top-left corner of the
    // printable area, given in points on the paper.
    std::vector<PdfWord> inMillimetresFrom(const QRectF& printablePoints) const;
    // The words at one height joined by spaces, top to bottom; pages printed
    // alike fall together.
    std::vector<PdfWord> lines() const;
    // The words joined by spaces, page after page.
    QString text() const;
    // What is wrong with where the words stand, a line a fault: a word whose
    // box passes the printable area given (in points on the paper), or two
    // words of a page whose boxes overlap.
    std::vector<std::string> boxProblems(const QRectF& printablePoints) const;

private:
    std::vector<PdfWord> words_;
};

} // namespace tallivant::test_support
