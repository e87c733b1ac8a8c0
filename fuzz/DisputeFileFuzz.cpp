// Feeds arbitrary text to the dispute log's reader. A log it takes must write
// and read again the same, and every date the tracker computes from it, and
// every letter, must be made without fault (the sanitizers stop at any).
#include "disputes/logic/DisputeCalendar.h"
#include "disputes/logic/DisputeFileFormat.h"
#include "disputes/logic/DisputeList.h"
#include "disputes/logic/LetterPrintout.h"

#include <cstdlib>
#include <string_view>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DisputeLogProblem problem;
    const std::optional<DisputeLog> log = ParseDisputeLog(text, problem);
    if (!log) {
        return 0;
    }
    if (ParseDisputeLog(DisputeLogJson(*log), problem) != log) {
        std::abort();
    }
    for (const CalendarDate today : {CalendarDate{1, 1, 1}, CalendarDate{9999, 12, 31}}) {
        const std::vector<std::size_t> rows =
            ShownDisputes(log->disputes, std::nullopt, DisputeColumn::LeavesReport, true, today);
        DisputePrintout(
            log->disputes, rows, std::nullopt, today, 1900, 2770,
            [](PrintFont, std::u16string_view text) { return static_cast<int>(text.size()) * 18; });
    }
    DueDateCalendar(log->disputes).text(0);
    LetterInput letter;
    letter.items = log->disputes;
    LetterPrintout(letter);
    return 0;
}
