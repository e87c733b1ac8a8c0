#pragma once

#include "core/DateTime.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The dates spreadsheets write into a table: yyyy-mm-dd, and dates with
// slashes in either order of day and month (3/4/2024), each with or without a
// time (hh:mm or hh:mm:ss after a space, or after a T for yyyy-mm-dd).

namespace tallivant::common {

// The order of the first two numbers of a date with slashes.
enum class SlashOrder { DayMonth, MonthDay };

// What a table's dates with slashes tell of their order. A first number over
// 12 settles day/month, a second over 12 month/day; a table with neither, or
// with both, leaves it to the user.
struct SlashDates {
    enum class Kind { None, Settled, Unsettled };
    Kind kind = Kind::None;
    SlashOrder order = SlashOrder::DayMonth;
    // The first date that settled the order, or the first date with slashes
    // when nothing did, and its row as a spreadsheet numbers it.
    std::string example;
    std::size_t row = 0;

    friend bool operator==(const SlashDates&, const SlashDates&) = default;
};

// The date a field names when it is a possible moment of the years 1900 to
// 9999, with the weekday worked out; outer spaces are allowed.
std::optional<DateTime> ParseCsvDate(std::string_view text, SlashOrder order);

// Looks at the fields of a date column, the first of them in spreadsheet row
// firstRow.
SlashDates FindSlashOrder(const std::vector<std::string>& fields, std::size_t firstRow);

// A date field and its row as a spreadsheet numbers it.
struct CsvDateField {
    std::string text;
    std::size_t row = 0;
};
// The same over the dates of several columns, given row by row: a table
// settles the order only when none of its dates says otherwise.
SlashDates FindSlashOrder(const std::vector<CsvDateField>& fields);

// "day/month/year" or "month/day/year".
std::u16string SlashOrderName(SlashOrder order);

} // namespace tallivant::common
