#pragma once

#include "common/logic/LogSplice.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <vector>

namespace tallivant::common {

// A change of a log described whole, with the records as they were and as
// they are, and the exact splices that made it, so that an undo or redo can
// replay it.
template <class Record> struct LogChange {
    enum class Kind { Add, Edit, Delete, Import };
    // An undo or redo is told as the change it amounts to: an Add undone is a
    // Delete of what it added, an Import undone a Delete of its rows, a Delete
    // undone an Add of what it took, an Edit undone an Edit back.
    enum class Replay { None, Undo, Redo };
    Kind kind = Kind::Add;
    Replay replay = Replay::None;
    // Edit and Delete: the record's place in the log before the change.
    std::size_t position = 0;
    // Edit and Delete: the records as they were.
    std::vector<Record> before;
    // Add and Edit: the records as entered; Import: the rows appended, in
    // their order.
    std::vector<Record> after;
    // How the log was changed, step by step.
    std::vector<LogSplice<Record>> splices;
};

} // namespace tallivant::common
