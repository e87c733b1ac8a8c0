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
        rows.push_back({CsvTextCell(Utf16ToUtf8(record.creditorName)),
                        CsvTextCell(Utf16ToUtf8(record.accountNumber)),
                        CsvTextCell(Utf16ToUtf8(record.mailingAddresses)),
                        Utf16ToUtf8(AmountText(record.amountOwed))});
    }
    return WriteCsv(rows);
}

CreditorImport ImportCreditorCsv(std::string_view text) {
    CreditorImport result;
    CsvImportTable table = OpenCsvImport(text, kColumns, {0, 3});
    if (table.error) {
        result.error = table.error;
        return result;
    }
    result.accepted.reserve(CsvRowsAtMost(text));
    const auto& columns = table.columns;
    for (std::size_t i = 1; table.NextRow(); ++i) {
        const CsvRow& row = table.row;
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
    if (table.error) {
        result = CreditorImport{};
        result.error = table.error;
    }
    return result;
}
