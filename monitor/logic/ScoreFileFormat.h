#pragma once

#include "common/logic/RecordFile.h"
#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"

#include <tuple>

namespace tallivant::monitor {

// monitor.sav, the Credit Monitor's log on disk: a 32-bit count, then each
// entry's date (in the file's field order), name, bureau, score, progress and
// notes.
struct ScoreFileFormat {
    using Record = ScoreRecord;
    static constexpr const char* kFileName = "monitor.sav";
    static constexpr std::tuple kFields{&ScoreRecord::date,     &ScoreRecord::name,
                                        &ScoreRecord::bureau,   &ScoreRecord::score,
                                        &ScoreRecord::progress, &ScoreRecord::notes};
};

using ScoreFile = RecordFile<ScoreFileFormat>;

} // namespace tallivant::monitor
