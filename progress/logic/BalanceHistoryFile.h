#pragma once

#include "common/logic/JsonFile.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "core/Namespaces.h"
#include "progress/logic/BalanceHistory.h"

#include <string>

namespace tallivant::progress {

// creditor-history.json beside creditor.sav, kept as the logs are (through
// common/logic/JsonFile): whole saves, none beyond the file's bounds; a file that is no history, or
// is beyond its bounds, kept aside as creditor-history.json.damaged-N before the next save and a
// new history started; one changed by another program kept as creditor-history.json.conflict-N. A
// history at its bounds stops growing: the change is not recorded, and the user is told once.
class BalanceHistoryFile {
public:
    // directory empty: the current working directory.
    explicit BalanceHistoryFile(std::string directory = {},
                                FileSystem& fs = PosixFileSystem::Instance());

    // Reads the history. No file: an empty history, loaded false and no
    // error. A file that is no history or beyond the bounds: an empty history
    // and the text telling the user so.
    FileLoadResult Load();
    // Records a change of the log (see RecordBalanceChange). Empty when all is
    // well; the text telling the user that the history is full the first time
    // a change could not be recorded for that. recorded() tells whether the
    // history took it.
    std::u16string Record(const CreditorCollection& log, const std::vector<BalanceKey>& touched,
                          const CalendarDate& today);
    // A creditor's name or account number changed from from to to: its
    // history becomes to's, so that its line goes on under its new name. False,
    // and nothing changed, when from has no history, when to has a history of
    // its own (the two would run together) or when the history would pass its
    // bound on bytes; the change is then recorded as from leaving and to
    // coming. The caller saves after a true.
    bool Rename(const BalanceKey& from, const BalanceKey& to);
    // Writes the whole history.
    FileSaveResult Save();

    bool recorded() const { return recorded_; }
    const BalanceHistory& history() const { return history_; }
    const LogFile& file() const { return file_.file(); }

private:
    JsonFile file_;
    BalanceHistory history_;
    // Each entry's line of the file, kept beside it, so that a save writes
    // only the lines of the change.
    std::vector<std::string> lines_;
    // The size of the history's text, so that a change is weighed without
    // writing it all.
    std::size_t bytes_ = 0;
    bool toldFull_ = false;
    bool recorded_ = false;
};

} // namespace tallivant::progress
