#pragma once

#include "common/logic/JsonBounds.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tallivant::disputes {

// The dispute log as disputes.json holds it, with the file's keys this
// program does not know, so that a file written by a later version keeps
// what it added when this one saves.
struct DisputeLog {
    DisputeCollection disputes;
    // JSON object text of the unknown top-level keys (empty: none).
    std::string otherKeys;

    friend bool operator==(const DisputeLog&, const DisputeLog&) = default;
};

inline constexpr char kDisputeFileName[] = "disputes.json";

// A dispute is typed by hand, a few hundred bytes each: a person disputing
// every item of three reports for decades stays in the hundreds. The bounds
// are far above that, and keep the file's document tree (several times the
// file's size) and a save within a few tens of MB: 4 MB, arrays and objects
// nested 64 deep (kept unknown values are written back by a writer that
// recurses), and a million values and members, which the most disputes a log
// may have take a third of.
inline constexpr JsonBounds kDisputeFileBounds{std::size_t{4} << 20, 64, 1'000'000};
inline constexpr std::size_t kMaxDisputeFileBytes = kDisputeFileBounds.maxBytes;
inline constexpr int kMaxDisputeFileDepth = kDisputeFileBounds.maxDepth;
inline constexpr std::size_t kMaxDisputeFileValues = kDisputeFileBounds.maxValues;
inline constexpr std::size_t kMaxDisputes = 10'000;

// The log as UTF-8 JSON text: dates as "2026-03-05", choices as fixed words.
std::string DisputeLogJson(const DisputeLog& log);

enum class DisputeLogProblem { None, TooLarge, TooMany, NotADisputeLog };

// The log from JSON text; nothing, with the problem, when the text is larger
// than the file may be, holds more disputes than the log may, nests deeper
// than it may or holds more values, or is no dispute log written by this program (a value of the
// wrong type, a choice or date it does not know, text after the log).
std::optional<DisputeLog> ParseDisputeLog(std::string_view text, DisputeLogProblem& problem);

} // namespace tallivant::disputes
