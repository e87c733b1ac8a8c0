#include "core/Csv.h"

#include <csv.h>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool NeedsQuotes(const std::string& field) {
    if (field.empty()) {
        return false;
    }
    if (field.front() == ' ' || field.back() == ' ') {
        return true;
    }
    return field.find_first_of(",;\"\r\n") != std::string::npos;
}

// The separator the first record uses most, outside quotes; a comma on a tie.
char DetectSeparator(std::string_view text) {
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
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
    return semicolons > commas ? ';' : ',';
}

struct Collector {
    CsvTable* table = nullptr;
    CsvRow row;
};

void OnField(void* data, std::size_t size, void* context) {
    auto* collector = static_cast<Collector*>(context);
    collector->row.emplace_back(static_cast<const char*>(data), size);
}

void OnRecordEnd(int, void* context) {
    auto* collector = static_cast<Collector*>(context);
    collector->table->rows.push_back(std::move(collector->row));
    collector->row.clear();
}

// Spaces belong to the field: nothing is trimmed.
int NoSpace(unsigned char) {
    return 0;
}

} // namespace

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
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    CsvTable table;
    table.separator = DetectSeparator(text);
    csv_parser parser{};
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        table.error = "out of memory";
        return table;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(table.separator));
    csv_set_space_func(&parser, NoSpace);
    Collector collector{&table, {}};
    const std::size_t parsed =
        csv_parse(&parser, text.data(), text.size(), OnField, OnRecordEnd, &collector);
    if (parsed != text.size()) {
        table.error = csv_strerror(csv_error(&parser));
    } else if (csv_fini(&parser, OnField, OnRecordEnd, &collector) != 0) {
        table.error = csv_strerror(csv_error(&parser));
    }
    csv_free(&parser);
    return table;
}
