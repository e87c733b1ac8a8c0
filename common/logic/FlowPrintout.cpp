/*
 * Lays out a document of parts, each with a heading, lines of text and a table, onto printed
 * pages. Text is measured through a PrintMeasure, so the layout is worked out apart from drawing.
 * FlowPrintout walks the parts from the top down with a FlowWriter, which keeps the current page
 * and height and starts a new page when the next thing would pass the bottom margin.
 * FlowColumnGroups splits a table too wide for the page into groups of columns, each repeating the
 * label columns. FlowTableGroup prints one group, repeating its headings on every page the rows
 * run onto. WrapPrintText breaks each text into lines that fit a width, cutting words wider than a
 * line.
 */
#include "common/logic/FlowPrintout.h"

#include "common/logic/PrintFonts.h"
#include "core/PrintDevice.h"

#include <algorithm>

namespace tallivant::common {

namespace {
// Line heights of body and title text, in the same units as the page width and depth.
constexpr int kFlowBodyPitch = 45;
constexpr int kFlowTitlePitch = 58;
// Inside a cell: room left and right of its texts, above and below its lines.
constexpr int kFlowCellPad = 25;
// Room above and below a row's lines.
constexpr int kFlowRowPad = 14;
// Space between parts, and between the column groups of one table.
constexpr int kFlowPartGap = 60;
// The row labels take at most this share of the width, in hundredths.
constexpr int kFlowLabelShare = 45;

int FlowPitchOf(PrintFont font) {
    return font == PrintFont::Title ? kFlowTitlePitch : kFlowBodyPitch;
}

// Splits at single spaces only. Runs of spaces give no empty words, and tabs stay inside words.
std::vector<std::u16string_view> FlowWords(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(u' ', start), text.size());
        if (end > start) {
            words.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// The widest word of the texts, or of their whole lines.
int FlowWidestOf(const std::vector<std::u16string_view>& texts, PrintFont font,
                 const PrintMeasure& measure, bool byWord) {
    int widest = 0;
    for (std::u16string_view text : texts) {
        std::size_t start = 0;
        // Runs while start <= size, so a text ending in a line feed also measures its empty last
        // line, which adds nothing.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(u'\n', start), text.size());
            const std::u16string_view line = text.substr(start, end - start);
            if (byWord) {
                for (std::u16string_view word : FlowWords(line)) {
                    widest = std::max(widest, measure(font, word));
                }
            } else {
                widest = std::max(widest, measure(font, line));
            }
            start = end + 1;
        }
    }
    return widest;
}

// Lays out pages from the top down, starting a page when the next thing does
// not fit above the bottom margin.
class FlowWriter {
public:
    FlowWriter(PrintLayout& layout, int width, int depth, const PrintMeasure& measure)
        : layout_(layout), width_(width), depth_(depth), measure_(measure) {
        newPage();
    }

    int innerWidth() const { return width_ - 2 * kFlowMargin; }
    const PrintMeasure& measure() const { return measure_; }
    PrintPage& page() { return layout_.pages.back(); }
    int y() const { return y_; }
    void down(int height) { y_ -= height; }

    void newPage() {
        layout_.pages.emplace_back();
        // Heights run downward from 0 at the page top, so every y on a page is negative, and the
        // first line sits one margin below the top.
        y_ = -kFlowMargin;
        fresh_ = true;
    }
    // Whether height fits above the bottom margin of this page.
    bool fits(int height) const { return y_ - height >= -(depth_ - kFlowMargin); }
    // Starts a new page unless height fits on this one (or this one is empty).
    void makeRoom(int height) {
        // A fresh page takes anything, however tall, so an item taller than a page is placed
        // anyway instead of starting empty pages without end.
        if (!fits(height) && !fresh_) {
            newPage();
        }
        fresh_ = false;
    }
    void text(int x, int y, PrintFont font, std::u16string line) {
        // An empty line places no text, but lines() still moves down by its height.
        if (!line.empty()) {
            page().texts.push_back({x, y, font, std::move(line), {}});
        }
    }
    void rule(int x1, int y1, int x2, int y2) { page().rules.push_back({x1, y1, x2, y2}); }

    void lines(std::u16string_view paragraph, PrintFont font) {
        for (std::u16string& line : WrapPrintText(paragraph, innerWidth(), font, measure_)) {
            makeRoom(FlowPitchOf(font));
            text(kFlowMargin, y_, font, std::move(line));
            y_ -= FlowPitchOf(font);
        }
    }

private:
    PrintLayout& layout_;
    int width_;
    int depth_;
    const PrintMeasure& measure_;
    int y_ = 0;
    bool fresh_ = true;
};

struct FlowColumn {
    std::size_t index = 0;
    int width = 0;
};

// Each column's width: what its texts need on one line, its heading allowed
// to wrap at its words, and never more than the room there is.
std::vector<int> FlowNaturalWidths(const FlowTable& table, const PrintMeasure& measure, int room,
                                   bool least) {
    // The column count comes from the headings, and row cells beyond them are ignored. With least
    // set, the body is measured by its widest word, the narrowest width at which no body word must
    // be cut; otherwise it is measured by its widest whole line. Headings are always measured by
    // word.
    std::vector<int> widths;
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        std::vector<std::u16string_view> cells;
        for (const std::vector<std::u16string>& row : table.rows) {
            if (c < row.size()) {
                cells.push_back(row[c]);
            }
        }
        const int body = FlowWidestOf(cells, PrintFont::Body, measure, least);
        const int heading = FlowWidestOf({table.headings[c]}, PrintFont::Title, measure, true);
        widths.push_back(std::min(room, std::max(body, heading) + 2 * kFlowCellPad));
    }
    return widths;
}

std::vector<std::vector<FlowColumn>> FlowColumnGroups(const FlowTable& table, int room,
                                                      const PrintMeasure& measure) {
    const std::vector<int> natural = FlowNaturalWidths(table, measure, room, false);
    const std::vector<int> least = FlowNaturalWidths(table, measure, room, true);
    const std::size_t labels = std::min(table.labelColumns, natural.size());
    std::vector<FlowColumn> labelColumns;
    int labelWidth = 0;
    const int labelRoom = room * kFlowLabelShare / 100;
    // Labels share labelRoom equally. Each takes its natural width when that is below its share,
    // and otherwise its share, or its least width if that is wider, cut back to the share.
    // Example: room 2000 and two labels give labelRoom 900 and shares of 450. A label with natural
    // width 300 takes 300, and one with natural 800 and least 200 takes 450.
    for (std::size_t c = 0; c < labels; ++c) {
        const int share = labelRoom / static_cast<int>(labels);
        const int width = std::min(natural[c], std::max(least[c], share));
        labelColumns.push_back({c, std::min(width, share)});
        labelWidth += labelColumns.back().width;
    }
    const int rest = room - labelWidth;
    std::vector<std::vector<FlowColumn>> groups;
    std::vector<FlowColumn> group = labelColumns;
    int used = 0;
    for (std::size_t c = labels; c < natural.size(); ++c) {
        const int width = std::min(natural[c], rest);
        // Columns fill groups from left to right within rest. A group closes when the next column
        // would overflow it, but the first column of a group is always taken, cut to rest if
        // wider.
        if (used > 0 && used + width > rest) {
            groups.push_back(std::move(group));
            group = labelColumns;
            used = 0;
        }
        group.push_back({c, width});
        used += width;
    }
    // A table with only label columns still yields one group. A last group holding nothing but
    // labels is left out.
    if (group.size() > labels || groups.empty()) {
        groups.push_back(std::move(group));
    }
    return groups;
}

void FlowTableGroup(FlowWriter& writer, const FlowTable& table,
                    const std::vector<FlowColumn>& columns) {
    const PrintMeasure& measure = writer.measure();
    // xs holds the left edge of each column and the right edge of the last one; vertical rules are
    // drawn at each of them.
    std::vector<int> xs{kFlowMargin};
    for (const FlowColumn& column : columns) {
        xs.push_back(xs.back() + column.width);
    }
    const auto cellLines = [&](std::u16string_view text, const FlowColumn& column, PrintFont font) {
        return WrapPrintText(text, column.width - 2 * kFlowCellPad, font, measure);
    };
    std::vector<std::vector<std::u16string>> headingLines;
    std::size_t headingCount = 1;
    for (const FlowColumn& column : columns) {
        headingLines.push_back(cellLines(table.headings[column.index], column, PrintFont::Title));
        headingCount = std::max(headingCount, headingLines.back().size());
    }
    const int headingHeight = static_cast<int>(headingCount) * kFlowTitlePitch + 2 * kFlowRowPad;

    // top is where the table's box began on the current page. closeSegment draws the vertical
    // rules from it down to the current y, so each page's part of the table is boxed on its own.
    int top = 0;
    const auto closeSegment = [&] {
        for (const int x : xs) {
            writer.rule(x, top, x, writer.y());
        }
    };
    const auto headings = [&] {
        top = writer.y();
        writer.rule(xs.front(), top, xs.back(), top);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            for (std::size_t l = 0; l < headingLines[k].size(); ++l) {
                writer.text(xs[k] + kFlowCellPad,
                            top - kFlowRowPad - static_cast<int>(l) * kFlowTitlePitch,
                            PrintFont::Title, headingLines[k][l]);
            }
        }
        writer.down(headingHeight);
        writer.rule(xs.front(), writer.y(), xs.back(), writer.y());
    };

    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<std::u16string>& row = table.rows[r];
        std::vector<std::vector<std::u16string>> cells;
        std::size_t count = 1;
        for (const FlowColumn& column : columns) {
            cells.push_back(column.index < row.size()
                                ? cellLines(row[column.index], column, PrintFont::Body)
                                : std::vector<std::u16string>{});
            count = std::max(count, cells.back().size());
        }
        const int height = static_cast<int>(count) * kFlowBodyPitch + 2 * kFlowRowPad;
        // The first row needs room together with the headings, so headings never end a page alone.
        if (r == 0) {
            writer.makeRoom(headingHeight + height);
            headings();
        } else if (!writer.fits(height)) {
            // The rows go on on a new page, under the headings again.
            closeSegment();
            // After newPage the page is fresh, so makeRoom only clears fresh_ and never starts a
            // second page.
            writer.newPage();
            writer.makeRoom(headingHeight + height);
            headings();
        }
        for (std::size_t k = 0; k < columns.size(); ++k) {
            for (std::size_t l = 0; l < cells[k].size(); ++l) {
                writer.text(xs[k] + kFlowCellPad,
                            writer.y() - kFlowRowPad - static_cast<int>(l) * kFlowBodyPitch,
                            PrintFont::Body, cells[k][l]);
            }
        }
        writer.down(height);
        writer.rule(xs.front(), writer.y(), xs.back(), writer.y());
    }
    // A table without rows still prints its headings, boxed.
    if (table.rows.empty()) {
        writer.makeRoom(headingHeight);
        headings();
    }
    closeSegment();
}
} // namespace

PrintLayout FlowPrintout(const FlowDocument& document, int width, int depth,
                         const PrintMeasure& measure) {
    PrintLayout layout;
    layout.documentName = document.documentName;
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    FlowWriter writer(layout, width, depth, measure);
    for (std::size_t p = 0; p < document.parts.size(); ++p) {
        const FlowPart& part = document.parts[p];
        // Parts after the first are set apart by a gap.
        if (p > 0) {
            writer.down(kFlowPartGap);
        }
        if (!part.heading.empty()) {
            writer.lines(part.heading, PrintFont::Title);
        }
        for (const std::u16string& line : part.lines) {
            writer.lines(line, PrintFont::Body);
        }
        // A part without table headings has no table, and any rows it holds are not printed.
        if (part.table.headings.empty()) {
            continue;
        }
        // Half a body line separates a table from text above it.
        if (!part.heading.empty() || !part.lines.empty()) {
            writer.down(kFlowBodyPitch / 2);
        }
        const std::vector<std::vector<FlowColumn>> groups =
            FlowColumnGroups(part.table, writer.innerWidth(), measure);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (g > 0) {
                writer.down(kFlowPartGap);
            }
            FlowTableGroup(writer, part.table, groups[g]);
        }
    }
    return layout;
}

PrintMeasure MeasureOnDevice(PrintDevice& device) {
    // The lambda holds device by reference, so the device must outlive the measure. Each call
    // selects the print font, measures, then selects again the font SelectFont returned.
    return [&device](PrintFont font, std::u16string_view text) {
        const FontDescription before =
            device.SelectFont(font == PrintFont::Title ? TitlePrintFont() : BodyPrintFont());
        const int width = device.TextWidth(text);
        device.SelectFont(before);
        return width;
    };
}

std::vector<std::u16string> WrapPrintText(std::u16string_view text, int width, PrintFont font,
                                          const PrintMeasure& measure) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    // Each line feed starts a new line. Every stretch between line feeds gives at least one line,
    // empty if it has no word, so an empty text gives one empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        std::u16string line;
        for (std::u16string_view word : FlowWords(text.substr(start, end - start))) {
            std::u16string joined =
                line.empty() ? std::u16string(word) : line + u" " + std::u16string(word);
            // Words join the line while the joined text still measures within width; a word that
            // doesn't fit ends the line.
            if (measure(font, joined) <= width) {
                line = std::move(joined);
                continue;
            }
            if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
            }
            // A word wider than the line alone goes on in pieces.
            std::u16string piece;
            // Each piece keeps at least one unit, even when one unit alone is wider than width, so
            // the loop always moves on. The last piece starts the next line, where following words
            // may join it.
            for (char16_t unit : word) {
                if (!piece.empty() && measure(font, piece + unit) > width) {
                    lines.push_back(std::move(piece));
                    piece.clear();
                }
                piece += unit;
            }
            line = std::move(piece);
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace tallivant::common
