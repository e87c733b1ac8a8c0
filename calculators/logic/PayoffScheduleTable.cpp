/*
 * Turns a pay-off schedule into three forms: row texts for the window with dollar signs, a
 * spreadsheet table with plain amounts, and a printed ruled table. Each form has one row a month,
 * then a Total row and an Average row. The printout is built from the already formatted row texts,
 * so PayoffScheduleRows runs before PayoffSchedulePrintout.
 */
#include "calculators/logic/PayoffScheduleTable.h"

#include "common/logic/RuledTablePrintout.h"
#include "core/Csv.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"

namespace tallivant::calculators {

namespace {
// "-1234.56": no thousands separator, as a spreadsheet reads it.
std::u16string Cents(std::int64_t cents) {
    // Through unsigned, so that the most negative amount has a magnitude too.
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    // A trace: -123456 cents has magnitude 123456, fraction 56 and whole part 1234, giving
    // "-1234.56"; a fraction of 5 writes "0" then "5", so there are always two digits.
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    std::u16string text = cents < 0 ? u"-" : u"";
    text += FormatUnsigned64(magnitude / 100);
    text += u'.';
    text += static_cast<char16_t>(u'0' + fraction / 10);
    text += static_cast<char16_t>(u'0' + fraction % 10);
    return text;
}

// The sign after the dollar sign ("$-174.10"), as the page writes its result.
std::u16string Dollars(std::int64_t cents) {
    return u"$" + Cents(cents);
}

std::string Plain(std::int64_t cents) {
    return Utf16ToUtf8(Cents(cents));
}
} // namespace

std::vector<ScheduleRowTexts> PayoffScheduleRows(const PayoffSchedule& schedule) {
    std::vector<ScheduleRowTexts> rows;
    // The two extra rows are Total and Average.
    rows.reserve(schedule.months.size() + 2);
    for (const PayoffMonth& month : schedule.months) {
        rows.push_back({FormatInt(month.month), Dollars(month.paymentCents),
                        Dollars(month.interestCents), Dollars(month.principalCents),
                        Dollars(month.balanceCents)});
    }
    // The balance cell stays empty because balances are not summed.
    rows.push_back({u"Total", Dollars(schedule.totalPaymentCents),
                    Dollars(schedule.totalInterestCents), Dollars(schedule.totalPrincipalCents),
                    u""});
    // The average is the calculator's float result in dollars, not an amount in cents.
    rows.push_back(
        {u"Average", u"", FormatDollars(static_cast<double>(schedule.averageInterest)), u"", u""});
    return rows;
}

std::string PayoffScheduleCsv(const PayoffSchedule& schedule) {
    std::vector<CsvRow> rows;
    // Three extra rows: the header, Total and Average.
    rows.reserve(schedule.months.size() + 3);
    CsvRow header;
    // Headings and row labels go through CsvTextCell; month numbers and amounts are written as
    // bare numbers.
    for (std::u16string_view heading : kScheduleHeadings) {
        header.push_back(CsvTextCell(Utf16ToUtf8(heading)));
    }
    rows.push_back(header);
    for (const PayoffMonth& month : schedule.months) {
        rows.push_back({std::to_string(month.month), Plain(month.paymentCents),
                        Plain(month.interestCents), Plain(month.principalCents),
                        Plain(month.balanceCents)});
    }
    rows.push_back({CsvTextCell("Total"), Plain(schedule.totalPaymentCents),
                    Plain(schedule.totalInterestCents), Plain(schedule.totalPrincipalCents), ""});
    // FormatFixed writes the average in full, where the window's row uses FormatDollars.
    rows.push_back({CsvTextCell("Average"), "",
                    Utf16ToUtf8(FormatFixed(static_cast<double>(schedule.averageInterest))), "",
                    ""});
    return WriteCsv(rows);
}

PrintLayout PayoffSchedulePrintout(const std::vector<ScheduleRowTexts>& rows) {
    RuledTable table;
    table.documentName = std::u16string(kScheduleCaption);
    // Six rules bound five columns. Each column starts 30 right of its left rule and is the gap
    // less 60 wide, so the first column is at 80 and 190 wide.
    table.ruleXs = {50, 300, 650, 1000, 1350, 1700};
    for (std::size_t i = 0; i < kScheduleHeadings.size(); ++i) {
        table.columns.push_back({std::u16string(kScheduleHeadings[i]), table.ruleXs[i] + 30,
                                 table.ruleXs[i + 1] - table.ruleXs[i] - 60});
    }
    // Cells are read through the lambda by row and column index into rows.
    return RuledTablePrintout(table, rows.size(), [&rows](std::size_t row, std::size_t column) {
        return rows[row][column];
    });
}

} // namespace tallivant::calculators
