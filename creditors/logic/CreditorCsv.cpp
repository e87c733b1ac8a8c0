#include "creditors/logic/CreditorCsv.h"

#include "core/TextConversion.h"
#include "creditors/logic/CreditorList.h"

#include <cstdint>
#include <limits>

namespace {
const std::vector<std::string> kColumns = {"Creditor Name", "Account Number", "Mailing Addresses",
                                           "Amount Owed"};
} // namespace

std::string CreditorCsv(const CreditorCollection& creditors) {
    std::vector<CsvRow> rows;
    rows.reserve(creditors.size() + 1);
    rows.push_back(kColumns);
    for (const CreditorRecord& record : creditors) {
        rows.push_back({Utf16ToUtf8(record.creditorName), Utf16ToUtf8(record.accountNumber),
                        Utf16ToUtf8(record.mailingAddresses),
                        Utf16ToUtf8(AmountText(record.amountOwed))});
    }
    return WriteCsv(rows);
}

CreditorImport ImportCreditorCsv(std::string_view text) {
    CreditorImport result;
    const CsvTable table = ReadCsv(text);
    if (table.error) {
        result.error = u"The file is not a table of comma-separated values (" +
                       Utf8ToUtf16(*table.error) + u").";
        return result;
    }
    if (table.rows.empty()) {
        result.error = u"The file is empty.";
        return result;
    }
    const auto columns = FindCsvColumns(table.rows.front(), kColumns);
    for (std::size_t required : {std::size_t{0}, std::size_t{3}}) {
        if (!columns[required]) {
            result.error =
                u"The first row names no \"" + Utf8ToUtf16(kColumns[required]) + u"\" column.";
            return result;
        }
    }
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const CsvRow& row = table.rows[i];
        const std::string amountField = CsvField(row, columns[3]);
        const auto amount = CsvWholeNumber(amountField, std::numeric_limits<std::uint32_t>::max());
        if (!amount) {
            result.refused.push_back(
                {i + 1, u"Amount Owed \"" + CsvText(amountField) +
                            u"\" is not a whole number from 0 to 4294967295."});
            continue;
        }
        result.accepted.push_back(CreditorRecord{
            CsvText(CsvField(row, columns[0])), CsvText(CsvField(row, columns[1])),
            CsvText(CsvField(row, columns[2])), static_cast<std::uint32_t>(*amount)});
    }
    return result;
}
