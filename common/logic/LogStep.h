#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <functional>

namespace tallivant::common {

// One step of a change of a log, reported as it is made so that a list can
// follow the log row by row: a record taken out at or put in at a position of
// the log, or one whose texts changed where it stands. Positions count the
// log as it stands before the step.
template <class Record> struct LogStep {
    enum class Kind { Remove, Insert, Change };
    Kind kind = Kind::Change;
    std::size_t position = 0;
    // The record put in, for Insert; the one that stands there otherwise.
    const Record* record = nullptr;
};

// Hears each step; must call apply, which makes the step, exactly once.
template <class Record>
using LogStepSink =
    std::function<void(const LogStep<Record>& step, const std::function<void()>& apply)>;

} // namespace tallivant::common
