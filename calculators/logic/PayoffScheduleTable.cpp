#include "calculators/logic/PayoffScheduleTable.h"

#include "common/logic/RuledTablePrintout.h"
#include "core/Csv.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"

namespace {
std::u16string Cents(float value) {
    return FormatFixed(static_cast<double>(value), 2);
}

std::u16string Dollars(float value) {
    return u"$" + Cents(value);
}

std::string Plain(float value) {
    return Utf16ToUtf8(Cents(value));
}
} // namespace

std::vector<ScheduleRowTexts> PayoffScheduleRows(const PayoffSchedule& schedule) {
    std::vector<ScheduleRowTexts> rows;
    rows.reserve(schedule.months.size() + 2);
    for (const PayoffMonth& month : schedule.months) {
        rows.push_back({FormatInt(month.month), Dollars(month.payment), Dollars(month.interest),
                        Dollars(month.principal), Dollars(month.balance)});
    }
    rows.push_back({u"Total", Dollars(schedule.totalPayment), Dollars(schedule.totalInterest),
                    Dollars(schedule.totalPrincipal), u""});
    rows.push_back(
        {u"Average", u"", FormatDollars(static_cast<double>(schedule.averageInterest)), u"", u""});
    return rows;
}

std::string PayoffScheduleCsv(const PayoffSchedule& schedule) {
    std::vector<CsvRow> rows;
    rows.reserve(schedule.months.size() + 3);
    CsvRow header;
    for (std::u16string_view heading : kScheduleHeadings) {
        header.push_back(CsvTextCell(Utf16ToUtf8(heading)));
    }
    rows.push_back(header);
    for (const PayoffMonth& month : schedule.months) {
        rows.push_back({std::to_string(month.month), Plain(month.payment), Plain(month.interest),
                        Plain(month.principal), Plain(month.balance)});
    }
    rows.push_back({CsvTextCell("Total"), Plain(schedule.totalPayment),
                    Plain(schedule.totalInterest), Plain(schedule.totalPrincipal), ""});
    rows.push_back({CsvTextCell("Average"), "",
                    Utf16ToUtf8(FormatFixed(static_cast<double>(schedule.averageInterest))), "",
                    ""});
    return WriteCsv(rows);
}

PrintLayout PayoffSchedulePrintout(const std::vector<ScheduleRowTexts>& rows) {
    RuledTable table;
    table.documentName = std::u16string(kScheduleCaption);
    table.ruleXs = {50, 300, 650, 1000, 1350, 1700};
    for (std::size_t i = 0; i < kScheduleHeadings.size(); ++i) {
        table.columns.push_back({std::u16string(kScheduleHeadings[i]), table.ruleXs[i] + 30,
                                 table.ruleXs[i + 1] - table.ruleXs[i] - 60});
    }
    return RuledTablePrintout(table, rows.size(), [&rows](std::size_t row, std::size_t column) {
        return rows[row][column];
    });
}
