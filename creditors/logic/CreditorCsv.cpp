/*
 * Turns the creditor log into CSV and back. Export goes through LogCsv over CreditorTable's
 * columns; import goes through ReadCsvRows with a row reader that needs the name and amount
 * columns and refuses any amount that is not a whole number within 32 bits, wording the refusal by
 * reading the field again as written dollars. CreditorLogDescription bundles the table, the import
 * and the duplicate check for the code all logs share.
 */
#include "creditors/logic/CreditorCsv.h"

#include "common/logic/ImportDuplicates.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "creditors/logic/CreditorTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>

namespace tallivant::creditors {

namespace {
// The columns' places in CreditorTable.
enum Column : std::size_t { kName, kAccount, kAddresses, kAmount };

// 4294967295, the most a 32-bit amount holds; kept in 64 bits so a parsed value can pass it and be
// refused without wrapping.
constexpr std::uint64_t kMostOwed = std::numeric_limits<std::uint32_t>::max();

// An amount as people write dollars ("75.99", "$4,850", "$4,850.25") and the
// whole dollars it rounds to, half up; nothing for anything else, or more than
// the most a creditor can owe.
struct WrittenDollars {
    std::uint64_t dollars = 0;
    // Set once a decimal point is written, even with no digits after it, as in "5.".
    bool cents = false;
};

// Only spaces are trimmed and at most one leading dollar sign is dropped; the digits before any
// point are read as whole dollars.
std::optional<WrittenDollars> ReadWrittenDollars(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '$') {
        text.remove_prefix(1);
    }
    WrittenDollars written;
    bool digits = false;
    std::size_t at = 0;
    for (; at < text.size() && text[at] != '.'; ++at) {
        const char c = text[at];
        // A comma counts only between digits: "4,850" reads 4850, while ",5", "5," and "5,,0" are
        // refused.
        if (c == ',' && digits && at + 1 < text.size() && text[at + 1] >= '0' &&
            text[at + 1] <= '9') {
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        digits = true;
        written.dollars = written.dollars * 10 + static_cast<std::uint64_t>(c - '0');
        if (written.dollars > kMostOwed) {
            return std::nullopt;
        }
    }
    if (at < text.size()) {
        written.cents = true;
        const std::string_view fraction = text.substr(at + 1);
        // A lone point is refused, but "5." reads 5 and ".5" reads 0 and then rounds to 1.
        if (fraction.empty() && !digits) {
            return std::nullopt;
        }
        for (char c : fraction) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
        }
        // Only the first fraction digit decides the rounding: "75.99" and "75.5" give 76, "75.49"
        // gives 75.
        if (!fraction.empty() && fraction.front() >= '5') {
            ++written.dollars;
        }
    } else if (!digits) {
        return std::nullopt;
    }
    // Rounding can carry past the limit: "4294967295.5" becomes 4294967296 and is refused.
    if (written.dollars > kMostOwed) {
        return std::nullopt;
    }
    return written;
}

// Why an amount is refused, in the words of what is wanted when it was
// written as dollars with cents or with marks.
std::u16string AmountRefusal(const std::string& field) {
    const std::u16string quoted = u"Amount Owed \"" + CsvText(field) + u"\" is not ";
    // "$4,850.25" is told it is not whole dollars without cents, with 4850 as the example, and
    // "4,850" that it wants digits only.
    if (const auto written = ReadWrittenDollars(field)) {
        const std::u16string example = FormatUnsigned64(written->dollars);
        return quoted +
               (written->cents ? u"whole dollars without cents, such as "
                               : u"whole dollars written with digits only, such as ") +
               example + u".";
    }
    return quoted + u"a whole number from 0 to 4294967295.";
}
} // namespace

std::string CreditorCsv(const CreditorCollection& creditors) {
    return LogCsv(CreditorTable(), creditors);
}

CreditorImport ImportCreditorCsv(std::string_view text) {
    const auto readRow = [](const CsvRow& row,
                            const std::vector<std::optional<std::size_t>>& columns, SlashOrder,
                            CreditorRecord& record) -> std::optional<std::u16string> {
        const std::string amountField = CsvField(row, columns[kAmount]);
        // The amount is checked first, so a refused row leaves record untouched.
        const auto amount = CsvWholeNumber(amountField, kMostOwed);
        if (!amount) {
            return AmountRefusal(amountField);
        }
        record = CreditorRecord{
            CsvText(CsvField(row, columns[kName])), CsvText(CsvField(row, columns[kAccount])),
            CsvText(CsvField(row, columns[kAddresses])), static_cast<std::uint32_t>(*amount)};
        return std::nullopt;
    };
    // A creditor has no dates, so the order of dates with slashes is never asked.
    return ReadCsvRows<CreditorRecord>(text, {CsvNames(CreditorTable()), {kName, kAmount}, {}},
                                       SlashOrder::DayMonth, readRow);
}

void SetAsideCreditorDuplicates(CreditorImport& imported, const CreditorCollection& log) {
    // The mailing addresses are not in the key, so rows that differ only there count as
    // duplicates.
    const auto key = [](const CreditorRecord& record) {
        return std::tie(record.creditorName, record.accountNumber, record.amountOwed);
    };
    SetAsideDuplicates(imported.accepted, imported.duplicates, log, key);
}

const LogDescription<CreditorRecord>& CreditorLogDescription() {
    static const LogDescription<CreditorRecord> kDescription{
        CreditorTable(), [](std::string_view text, SlashOrder) { return ImportCreditorCsv(text); },
        &SetAsideCreditorDuplicates};
    return kDescription;
}

} // namespace tallivant::creditors
