/*
 * Turns the text of an imported table into rows that a log can take. OpenCsvImport reads the
 * header and finds the named columns. NextRow then steps through the data rows, and CsvImportTable
 * holds the reader, the current row and the first error met. The other functions turn single
 * fields into program text or whole numbers. SlashDatesOf reads the table once more, opened the
 * same way, to learn the order of day and month before the import's own pass. A CsvImportTable
 * must come from OpenCsvImport, since only it creates the reader that NextRow and StopAtFault use.
 */
#include "common/logic/CsvColumns.h"

#include "core/LogLimits.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"

#include <algorithm>

namespace tallivant::common {

namespace {
// Only spaces and tabs count as outer space here; any other whitespace stays part of the text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return SameIgnoringAsciiCase(Trimmed(a), Trimmed(b));
}
} // namespace

// For each name, the first matching header column wins, so a heading repeated further right is
// never chosen. Example: header " Date ,date" with names {"DATE"} gives column 0.
std::vector<std::optional<std::size_t>> FindCsvColumns(const CsvRow& header,
                                                       const std::vector<std::string>& names) {
    std::vector<std::optional<std::size_t>> columns(names.size());
    for (std::size_t n = 0; n < names.size(); ++n) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (SameName(header[i], names[n])) {
                columns[n] = i;
                break;
            }
        }
    }
    return columns;
}

void CsvRefusals::push_back(CsvRefusal refusal) {
    // Only the first kMaxListedRefusals keep their reason, while count_ grows for every row, so
    // size() stays the true total.
    if (listed_.size() < kMaxListedRefusals) {
        listed_.push_back(std::move(refusal));
    }
    ++count_;
}

void CsvImportTable::StopAtFault() {
    const std::u16string row = u"Row " + FormatUnsigned64(reader_->FaultRecord());
    switch (reader_->Fault()) {
    // With no fault the reader simply ran out of rows, and error stays unset, so NextRow's false
    // then means the end of the table.
    case CsvFault::None:
        return;
    case CsvFault::NotCsv:
        error = u"The file is not a table of comma-separated values (" +
                Utf8ToUtf16(reader_->FaultText()) + u").";
        return;
    case CsvFault::FieldTooLong:
        error = row + u" holds a field of more than " + FormatUnsigned64(kMaxCsvFieldBytes) +
                u" bytes, longer than any text a log keeps. Nothing was added.";
        return;
    case CsvFault::TooManyFields:
        error = row + u" holds more than " + FormatUnsigned64(kMaxCsvFields) +
                u" fields, more than a table row can have. Nothing was added.";
        return;
    }
}

bool CsvImportTable::NextRow() {
    // Once error is set, every later call returns false without reading further.
    if (error || !reader_->Next(row)) {
        StopAtFault();
        return false;
    }
    // rows_ counts data rows only, because OpenCsvImport has already read the header. Row
    // kMaxLogEntries + 1 sets the error.
    if (++rows_ > kMaxLogEntries) {
        error = u"The file holds more than " + FormatUnsigned64(kMaxLogEntries) +
                u" rows, more than a log can keep. Nothing was added.";
        return false;
    }
    return true;
}

CsvImportTable OpenCsvImport(std::string_view text, const std::vector<std::string>& names,
                             const std::vector<std::size_t>& required) {
    CsvImportTable result;
    result.reader_ = std::make_unique<CsvReader>(text);
    CsvRow header;
    // A header that can't be read is explained by the reader's fault. Without a fault, the text
    // has no row at all.
    if (!result.reader_->Next(header)) {
        result.StopAtFault();
        if (!result.error) {
            result.error = u"The file is empty.";
        }
        return result;
    }
    result.columns = FindCsvColumns(header, names);
    // Each place in required must be below names.size(), since columns has one entry per name. The
    // first missing place, in the order required lists them, names the error.
    for (std::size_t column : required) {
        if (!result.columns[column]) {
            result.error =
                u"The first row names no \"" + Utf8ToUtf16(names[column]) + u"\" column.";
            return result;
        }
    }
    return result;
}

std::size_t CsvRowsAtMost(std::string_view text) {
    // Counts line feeds only. Example: "h\n1\n2" has two, so at most 3 rows, capped at
    // kMaxLogEntries.
    const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return std::min<std::size_t>(lineEnds + 1, kMaxLogEntries);
}

std::string CsvField(const CsvRow& row, std::optional<std::size_t> column) {
    // A missing column and a row too short for it both read as empty, so callers treat them alike.
    if (!column || *column >= row.size()) {
        return {};
    }
    return row[*column];
}

std::string CsvTextCell(const std::u16string& text) {
    return core::CsvTextCell(Utf16ToUtf8(text));
}

std::u16string CsvText(const std::string& field) {
    std::u16string text = Utf8ToUtf16(CsvTextCellValue(field));
    // Most texts have no line feed at all and are taken as they are.
    std::size_t lone = 0;
    // Counting first lets the common case return without a copy, and sizes the result exactly.
    // Example: "a\nb\r\nc" has one lone feed and becomes "a\r\nb\r\nc", one unit longer.
    for (std::size_t i = 0; i < text.size(); ++i) {
        lone += text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r');
    }
    if (lone == 0) {
        return text;
    }
    std::u16string lines;
    lines.reserve(text.size() + lone);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
            lines += u'\r';
        }
        lines += text[i];
    }
    return lines;
}

std::optional<std::uint64_t> CsvWholeNumber(const std::string& field, std::uint64_t max) {
    const std::string_view digits = Trimmed(field);
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // A sign, an inner space or any other non-digit refuses the field.
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Each digit is checked before it is added, so value * 10 + digit never passes max.
        // Example with max 255: for "255", the last step compares 25 against (255 - 5) / 10 = 25
        // and is accepted. For "256" it compares 25 against 249 / 10 = 24 and is refused.
        if (value > (max - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

SlashDates SlashDatesOf(std::string_view text, const std::vector<std::string>& names,
                        const std::vector<std::size_t>& required,
                        const std::vector<std::size_t>& dateColumns) {
    if (dateColumns.empty() || text.find('/') == std::string_view::npos) {
        return {};
    }
    // A second reader over the same text, separate from the import's own table. An error ends this
    // loop early and is not reported here.
    CsvImportTable table = OpenCsvImport(text, names, required);
    std::vector<CsvDateField> dates;
    // Rows as a spreadsheet numbers them: the header is row 1.
    for (std::size_t row = 2; table.NextRow(); ++row) {
        // Dates are gathered row by row, every date column of one row before the next row, as
        // FindSlashOrder expects. Each entry of dateColumns is a place among names and an index
        // into table.columns.
        for (const std::size_t column : dateColumns) {
            dates.push_back({CsvField(table.row, table.columns[column]), row});
        }
    }
    return FindSlashOrder(dates);
}

} // namespace tallivant::common
