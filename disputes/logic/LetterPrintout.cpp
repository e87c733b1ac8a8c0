/*
 * Lays a letter out for printing. LetterText's blocks become lines of at most kLetterColumns
 * characters by way of WrapText, with a blank line between blocks. The lines are then dealt onto
 * pages of kLinesPerPage rows, and each non-empty line becomes one body-font text at a fixed left
 * edge. Every line takes a row, including the empty ones.
 */
#include "disputes/logic/LetterPrintout.h"

#include "common/logic/PrintFonts.h"

#include <algorithm>

namespace tallivant::disputes {

namespace {

constexpr int kLeft = 200;
// The y coordinate falls down the page: row r sits at kTop - r * kLineHeight, so row 2 is at -300.
constexpr int kTop = -200;
constexpr int kLineHeight = 50;
constexpr int kLinesPerPage = 46;
constexpr int kTextWidth = 1600;

std::u16string DocumentName(LetterKind kind) {
    switch (kind) {
    case LetterKind::Dispute:
        return u"Dispute Letter";
    case LetterKind::FollowUp:
        return u"Follow-up Letter";
    case LetterKind::Goodwill:
        return u"Goodwill Letter";
    case LetterKind::MethodOfVerification:
        return u"Method of Verification Letter";
    case LetterKind::DebtValidation:
        return u"Debt Validation Letter";
    case LetterKind::ConsumerStatement:
        break;
    }
    return u"Consumer Statement Letter";
}

} // namespace

// Splits only at single spaces. A run of spaces yields empty words, which are skipped, so the run
// collapses to one space.
std::vector<std::u16string> WrapText(std::u16string_view text, std::size_t columns) {
    std::vector<std::u16string> lines;
    std::u16string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u' ', start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        std::u16string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) {
            continue;
        }
        // If the space and the next word would overflow the current line, that line is closed
        // first.
        if (!line.empty() && line.size() + 1 + word.size() > columns) {
            lines.push_back(std::move(line));
            line.clear();
        }
        // A word wider than a line is cut into full-width pieces, each on its own line, and its
        // tail starts the next line. With columns 5, "abcdefgh" gives "abcde" and leaves "fgh"
        // open.
        while (word.size() > columns) {
            if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
            }
            lines.emplace_back(word.substr(0, columns));
            word.remove_prefix(columns);
        }
        if (!word.empty()) {
            if (!line.empty()) {
                line += u' ';
            }
            line += word;
        }
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

PrintLayout LetterPrintout(const LetterInput& letter) {
    std::vector<std::u16string> lines;
    for (const LetterBlock& block : LetterText(letter)) {
        // Adds a blank line before every block except the first.
        if (!lines.empty()) {
            lines.emplace_back();
        }
        for (const std::u16string& text : block.lines) {
            // A block's line longer than the page (a long reason, address or
            // account) wraps under its own indent, so nothing typed is lost.
            const std::size_t indent =
                block.paragraph
                    ? 0
                    : std::min({text.find_first_not_of(u' '), text.size(), kLetterColumns / 2});
            // The indent is the line's leading spaces, capped at the line's length and at half of
            // kLetterColumns (40). The wrapped text therefore keeps at least 40 columns, and a
            // line of only spaces leaves nothing to wrap.
            const std::u16string margin(indent, u' ');
            std::vector<std::u16string> wrapped =
                WrapText(std::u16string_view(text).substr(indent), kLetterColumns - indent);
            // An empty line, or one of only spaces, wraps to nothing but still keeps one row.
            if (wrapped.empty()) {
                // The room left for a signature.
                lines.emplace_back();
            }
            for (std::u16string& part : wrapped) {
                // Every wrapped part gets the same margin, so the continuation lines up under the
                // text after the indent.
                lines.push_back(margin + std::move(part));
            }
        }
    }
    PrintLayout layout;
    layout.documentName = DocumentName(letter.kind);
    layout.bodyFont = BodyPrintFont();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i % kLinesPerPage);
        if (row == 0) {
            layout.pages.emplace_back();
        }
        // Empty lines add no text but still use up their row, because the row comes from i.
        if (!lines[i].empty()) {
            layout.pages.back().texts.push_back(
                {kLeft, kTop - row * kLineHeight, PrintFont::Body, lines[i], kTextWidth});
        }
    }
    return layout;
}

} // namespace tallivant::disputes
