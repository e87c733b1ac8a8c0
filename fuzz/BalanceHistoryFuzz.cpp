// Feeds arbitrary text to the reader of the history of amounts owed. A history
// it takes must write and read again the same, and its totals, words and
// print-out must be made without fault (the sanitizers stop at any).
#include "progress/logic/BalanceHistory.h"
#include "progress/logic/ProgressChart.h"

#include <cstdlib>
#include <string_view>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BalanceHistoryProblem problem;
    const std::optional<BalanceHistory> history = ParseBalanceHistory(text, problem);
    if (!history) {
        return 0;
    }
    if (ParseBalanceHistory(BalanceHistoryJson(*history), problem) != history) {
        std::abort();
    }
    ProgressSeries series;
    series.total = TotalOwedOverTime(*history);
    series.creditors = CreditorBalancesOverTime(*history);
    ProgressText(series);
    ProgressPrintout(series, std::nullopt, std::nullopt);
    BalanceHistory changed = *history;
    RecordBalanceChange(changed, {{u"A", u"", u"", 4294967295U}}, {{u"A", u""}, {u"B", u""}},
                        CalendarDate{2026, 3, 15});
    return 0;
}
