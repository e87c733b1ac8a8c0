#pragma once

#include "core/DateTime.h"
#include "core/Namespaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tallivant::monitor {

// One reading of a credit score from one bureau.
struct ScoreRecord {
    std::int32_t bureau = 0;
    DateTime date; // year == 0: a new entry whose date was not chosen yet
    std::u16string name;
    std::int32_t score = 0;
    std::int32_t progress = 0; // derived, but stored in the file all the same
    std::u16string notes;

    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

using ScoreCollection = std::vector<ScoreRecord>;

} // namespace tallivant::monitor
