/*
 * Builds the English sentences and table rows shown around an import preview. Rows turns a count
 * into "1 row" or "N rows", and each sentence is put together from it and ends in a full stop. The
 * two-argument ImportSummaryText is the three-argument form with no left-out rows. Each message is
 * chosen from the counts or kinds passed in; nothing is stored between calls.
 */
#include "common/logic/ImportSummary.h"

#include "core/LogLimits.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"

namespace tallivant::common {

namespace {
std::u16string Rows(std::size_t count) {
    return FormatUnsigned64(count) + (count == 1 ? u" row" : u" rows");
}
} // namespace

std::u16string ImportSummaryText(std::size_t accepted, std::size_t refused) {
    return ImportSummaryText(accepted, 0, refused);
}

std::u16string ImportSummaryText(std::size_t accepted, std::size_t leftOut, std::size_t refused) {
    // For example, accepted 0, leftOut 2, refused 1 gives "No row will be added; 2 rows already in
    // the log are left out unless ticked; 1 row is refused."
    std::u16string text = accepted > 0  ? Rows(accepted) + u" will be added"
                          : leftOut > 0 ? std::u16string(u"No row will be added")
                                        : std::u16string(u"No row can be added");
    if (leftOut > 0) {
        text += u"; " + Rows(leftOut) + u" already in the log " + (leftOut == 1 ? u"is" : u"are") +
                u" left out unless ticked";
    }
    if (refused > 0) {
        text += u"; " + Rows(refused) + (refused == 1 ? u" is" : u" are") + u" refused";
    }
    return text + u".";
}

std::optional<std::u16string> ImportTooLargeText(std::size_t existing, std::size_t added,
                                                 std::size_t most) {
    // Testing added <= most before subtracting keeps most - added from wrapping around, so the sum
    // is never formed. For example, most 100, existing 95, added 10: 95 <= 90 fails, so the
    // message is returned.
    if (added <= most && existing <= most - added) {
        return std::nullopt;
    }
    return u"With " + Rows(added) + u" more the log would hold more than " +
           FormatUnsigned64(most) + u" entries, more than a log can keep. Nothing " + u"was added.";
}

std::u16string ImportTooDenseText(std::size_t added) {
    return u"With " + Rows(added) + u" more the log would hold more entries than a log of its " +
           u"size can keep. Nothing was added.";
}

std::u16string ImportFileTooLargeText(const std::u16string& fileName) {
    // Shifting right by 20 divides the byte count by 1,048,576, giving whole MB rounded down.
    return fileName + u" is larger than a table an import reads (over " +
           FormatUnsigned64(kMaxCsvImportBytes >> 20) + u" MB), so nothing was read.";
}

std::vector<std::vector<std::u16string>> RefusalRows(const CsvRefusals& refused) {
    std::vector<std::vector<std::u16string>> rows;
    // One more slot for the closing line about unlisted rows.
    rows.reserve(refused.listed().size() + 1);
    for (const CsvRefusal& refusal : refused.listed()) {
        rows.push_back({FormatUnsigned64(refusal.row), refusal.reason});
    }
    // size() counts every refused row, while listed() holds only the first ones. For example, 120
    // refused with 100 listed adds "20 more rows are refused; only the first 100 are listed." The
    // empty first cell leaves the row-number column blank.
    if (const std::size_t unlisted = refused.size() - refused.listed().size(); unlisted > 0) {
        rows.push_back({u"", FormatUnsigned64(unlisted) +
                                 (unlisted == 1 ? u" more row is" : u" more rows are") +
                                 u" refused; only the first " +
                                 FormatUnsigned64(refused.listed().size()) + u" are listed."});
    }
    return rows;
}

std::u16string SlashDatesText(const SlashDates& dates) {
    const std::u16string example =
        u"\"" + Utf8ToUtf16(dates.example) + u"\" in row " + FormatUnsigned64(dates.row);
    switch (dates.kind) {
    case SlashDates::Kind::None:
        break;
    case SlashDates::Kind::Settled:
        return u"Dates with slashes are read as " + SlashOrderName(dates.order) + u", as " +
               example + u" shows.";
    case SlashDates::Kind::Unsettled:
        return u"Dates with slashes, such as " + example + u", are read as:";
    }
    // Reached only for Kind::None: no slash dates, so the text is empty.
    return {};
}

} // namespace tallivant::common
