#include "common/logic/ImportSummary.h"

#include "core/NumberFormat.h"

namespace {
std::u16string Rows(std::size_t count) {
    return FormatUnsigned64(count) + (count == 1 ? u" row" : u" rows");
}
} // namespace

std::u16string ImportSummaryText(std::size_t accepted, std::size_t refused) {
    std::u16string text =
        accepted == 0 ? std::u16string(u"No row can be added") : Rows(accepted) + u" will be added";
    if (refused > 0) {
        text += u"; " + Rows(refused) + (refused == 1 ? u" is" : u" are") + u" refused";
    }
    return text + u".";
}

std::vector<std::vector<std::u16string>> RefusalRows(const std::vector<CsvRefusal>& refused) {
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(refused.size());
    for (const CsvRefusal& refusal : refused) {
        rows.push_back({FormatUnsigned64(refusal.row), refusal.reason});
    }
    return rows;
}
