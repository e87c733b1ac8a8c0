/*
 * Writes a table as one string, and reads one through the csv.h parser behind a pull interface.
 * Next feeds the text in pieces of at most 64 KiB; the parser's callbacks gather fields into the
 * record being built and queue each finished record, and Next hands queued records out one at a
 * time. The first fault freezes the state and keeps the records before it. ReadCsv drains a reader
 * and turns its fault into error text.
 */
#include "core/Csv.h"

#include <csv.h>

#include <algorithm>
#include <deque>

namespace tallivant::core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An empty field needs no quotes. A semicolon is quoted as well as a comma, so a reader that
// detects ';' as the separator does not split the field.
bool NeedsQuotes(const std::string& field) {
    if (field.empty()) {
        return false;
    }
    if (field.front() == ' ' || field.back() == ' ') {
        return true;
    }
    return field.find_first_of(",;\"\r\n") != std::string::npos;
}

bool StartsFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Whether the text is apostrophes (none or more) before a character that
// starts a formula.
bool LooksLikeFormula(std::string_view text) {
    // ''=A1 counts as a formula, so CsvTextCell writes '''=A1 and CsvTextCellValue takes one
    // apostrophe back off; 'abc is left alone both ways.
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos && StartsFormula(text[first]);
}

// The separator the first record uses most, outside quotes; a comma on a tie.
char DetectSeparator(std::string_view text) {
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    // A doubled quote toggles twice and leaves the state as it was, and a line break inside quotes
    // does not end the first record.
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted && c == ',') {
            ++commas;
        } else if (!quoted && c == ';') {
            ++semicolons;
        }
    }
    // For a;b,c the counts tie, so the comma wins.
    return semicolons > commas ? ';' : ',';
}

// Spaces belong to the field: nothing is trimmed.
int NoSpace(unsigned char) {
    return 0;
}

// The parser is fed this much text at a time, so that a field growing past
// its bound is noticed before its buffer is much larger than the bound.
constexpr std::size_t kFeedBytes = 64 * 1024;
// The parser's field buffer grows by this much; its default of 128 bytes made
// a long field cost time in the square of its length.
constexpr std::size_t kFieldBlockBytes = 16 * 1024;

} // namespace

struct CsvReader::Parser {
    csv_parser csv{};
    bool initialised = false;
    std::string_view rest;
    bool finished = false;
    char separator = ',';
    CsvRow record;
    // Records complete but not yet handed out: at most one feed's worth.
    std::deque<CsvRow> ready;
    std::size_t records = 0;
    CsvFault fault = CsvFault::None;
    std::size_t faultRecord = 0;
    std::string faultText;

    void Stop(CsvFault why) {
        // Only the first fault is kept. faultRecord is the number of finished records plus one,
        // which is the record being built, counted from 1.
        if (fault == CsvFault::None) {
            fault = why;
            faultRecord = records + 1;
        }
    }

    static void OnField(void* data, std::size_t size, void* context) {
        auto* parser = static_cast<Parser*>(context);
        if (parser->fault != CsvFault::None) {
            return;
        }
        if (size > kMaxCsvFieldBytes) {
            parser->Stop(CsvFault::FieldTooLong);
        } else if (parser->record.size() >= kMaxCsvFields) {
            // The 16,385th field of a record stops the reading.
            parser->Stop(CsvFault::TooManyFields);
        } else {
            parser->record.emplace_back(static_cast<const char*>(data), size);
        }
    }

    static void OnRecordEnd(int, void* context) {
        auto* parser = static_cast<Parser*>(context);
        // After a fault nothing more is queued, so a half-built record never reaches Next.
        if (parser->fault != CsvFault::None) {
            return;
        }
        ++parser->records;
        const std::size_t fields = parser->record.size();
        parser->ready.push_back(std::move(parser->record));
        // The next record most likely has as many fields.
        parser->record.clear();
        parser->record.reserve(fields);
    }

    // Parses the next piece of the text, or finishes at its end.
    void Feed() {
        const std::size_t size = std::min(rest.size(), kFeedBytes);
        // csv_parse returns the number of bytes it took; fewer than were given means strict mode
        // rejected the text.
        if (csv_parse(&csv, rest.data(), size, OnField, OnRecordEnd, this) != size) {
            Stop(CsvFault::NotCsv);
            faultText = csv_strerror(csv_error(&csv));
        }
        rest.remove_prefix(size);
        // entry_pos is the length of the field still being gathered. Checking it after each feed
        // stops an endless field within one feed of the bound, rather than only at its end.
        if (csv.entry_pos > kMaxCsvFieldBytes) {
            Stop(CsvFault::FieldTooLong);
        }
        // csv_fini ends the last record when the text has no final line break, and in strict mode
        // it reports a quote left open. It runs only once, because finished is set right after.
        if (rest.empty() && fault == CsvFault::None &&
            csv_fini(&csv, OnField, OnRecordEnd, this) != 0) {
            Stop(CsvFault::NotCsv);
            faultText = csv_strerror(csv_error(&csv));
        }
        finished = rest.empty() || fault != CsvFault::None;
    }
};

CsvReader::CsvReader(std::string_view text) : parser_(std::make_unique<Parser>()) {
    // The mark is removed before the separator is detected and before parsing, so it never becomes
    // part of the first field.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    Parser& parser = *parser_;
    parser.rest = text;
    parser.separator = DetectSeparator(text);
    if (csv_init(&parser.csv, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        parser.Stop(CsvFault::NotCsv);
        parser.faultText = "out of memory";
        // A failed init leaves the reader finished, so Next returns false at once.
        parser.finished = true;
        return;
    }
    parser.initialised = true;
    csv_set_delim(&parser.csv, static_cast<unsigned char>(parser.separator));
    csv_set_space_func(&parser.csv, NoSpace);
    csv_set_blk_size(&parser.csv, kFieldBlockBytes);
}

CsvReader::~CsvReader() {
    // csv_free runs only after csv_init has succeeded.
    if (parser_->initialised) {
        csv_free(&parser_->csv);
    }
}

bool CsvReader::Next(CsvRow& row) {
    Parser& parser = *parser_;
    // A feed can finish no record, for example inside a field that runs past 64 KiB, so feeding
    // repeats until a record is ready or the text ends.
    while (parser.ready.empty() && !parser.finished) {
        parser.Feed();
    }
    if (parser.ready.empty()) {
        return false;
    }
    row = std::move(parser.ready.front());
    parser.ready.pop_front();
    return true;
}

char CsvReader::Separator() const {
    return parser_->separator;
}

CsvFault CsvReader::Fault() const {
    return parser_->fault;
}

std::size_t CsvReader::FaultRecord() const {
    return parser_->faultRecord;
}

const std::string& CsvReader::FaultText() const {
    return parser_->faultText;
}

std::string CsvTextCell(std::string text) {
    if (LooksLikeFormula(text)) {
        text.insert(text.begin(), '\'');
    }
    return text;
}

std::string_view CsvTextCellValue(std::string_view cell) {
    if (!cell.empty() && cell.front() == '\'' && LooksLikeFormula(cell.substr(1))) {
        cell.remove_prefix(1);
    }
    return cell;
}

std::string WriteCsv(const std::vector<CsvRow>& rows) {
    std::string text(kByteOrderMark);
    for (const CsvRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            const std::string& field = row[i];
            if (!NeedsQuotes(field)) {
                text += field;
                continue;
            }
            text += '"';
            for (char c : field) {
                // Example: a"b is written as "a""b".
                if (c == '"') {
                    text += '"';
                }
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

CsvTable ReadCsv(std::string_view text) {
    CsvTable table;
    CsvReader reader(text);
    table.separator = reader.Separator();
    for (CsvRow row; reader.Next(row);) {
        table.rows.push_back(std::move(row));
    }
    const std::string record = "record " + std::to_string(reader.FaultRecord());
    switch (reader.Fault()) {
    case CsvFault::None:
        break;
    case CsvFault::NotCsv:
        table.error = reader.FaultText();
        break;
    case CsvFault::FieldTooLong:
        table.error =
            record + " has a field of more than " + std::to_string(kMaxCsvFieldBytes) + " bytes";
        break;
    case CsvFault::TooManyFields:
        table.error = record + " has more than " + std::to_string(kMaxCsvFields) + " fields";
        break;
    }
    return table;
}

} // namespace tallivant::core
