#pragma once

#include <cstddef>
#include <cstdint>

// How large a log file may be before it is refused unread. A log is typed by
// hand: a score a day for a century is about 36,500 entries and a few MB, so
// both bounds are far above any real log. They keep loading the largest
// allowed file within a few times its size in memory: the file's bytes, the
// record objects (about a hundred bytes each, whatever their size on disk) and
// their texts. FileError's TooLarge text states the same figures.
constexpr std::size_t kMaxLogFileBytes = std::size_t{256} << 20;
constexpr std::uint32_t kMaxLogEntries = 1'000'000;
