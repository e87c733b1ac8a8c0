// Feeds arbitrary text to the table reader and the log imports. Whatever the
// creditor import accepts must export and import again to the same records,
// unless a text grew past the longest field on the way.
#include "creditors/logic/CreditorCsv.h"
#include "disputes/logic/DisputeCsv.h"
#include "monitor/logic/ScoreCsv.h"

#include <cstdlib>
#include <string_view>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ImportScoreCsv(text);
    ImportScoreCsv(text, SlashOrder::MonthDay);
    ImportDisputeCsv(text, SlashOrder::MonthDay, CalendarDate{2026, 6, 15});
    const CreditorImport imported = ImportCreditorCsv(text);
    if (imported.error) {
        return 0;
    }
    CreditorCollection creditors;
    for (const CreditorRecord& record : imported.accepted) {
        creditors.push_back(record);
    }
    const std::string exported = CreditorCsv(creditors);
    // A text of nearly the longest field can come out longer (line feeds
    // written as CR LF, bytes that were no UTF-8 as replacement characters),
    // and such a table is refused whole on import.
    CsvReader reader(exported);
    for (CsvRow row; reader.Next(row);) {
    }
    if (reader.Fault() == CsvFault::FieldTooLong) {
        return 0;
    }
    const CreditorImport again = ImportCreditorCsv(exported);
    if (again.error || !again.refused.empty() || again.accepted != imported.accepted) {
        std::abort();
    }
    return 0;
}
