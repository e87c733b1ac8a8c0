#pragma once

#include "core/ArchiveReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tallivant::core {

// How large a log file may be before it is refused unread. A log is typed by
// hand: a score a day for a century is about 36,500 entries and a few MB, so
// both bounds are far above any real log. They keep loading the largest
// allowed file within a few times its size in memory: the file's bytes, the
// record objects (about a hundred bytes each, whatever their size on disk) and
// their texts. FileError's TooLarge text states the same figures.
constexpr std::size_t kMaxLogFileBytes = std::size_t{256} << 20;
constexpr std::uint32_t kMaxLogEntries = 1'000'000;

// Records cost memory whatever their size on disk: an object of about a
// hundred bytes, plus the texts that do not fit inside their string objects.
// A file of records with next to no text would therefore take many times its
// size, up to a hundred MB for the entries a log may have in a 7 MB file. So
// the records of a file may take at most kLoadMemoryPerFileByte times its size,
// or kMinLoadMemory whatever its size, and loading peaks at a few times the
// file. Real logs stay far within it: a score entry never takes more than
// about 3.2 times its bytes, an ordinary creditor record about as much, and
// kMinLoadMemory alone holds some ten thousand creditors without any text.
constexpr std::size_t kLoadMemoryPerFileByte = 4;
constexpr std::size_t kMinLoadMemory = std::size_t{1} << 20;

// The memory a text of `units` code units takes beyond its string object.
std::size_t TextMemory(std::size_t units);

// How many records to make room for before reading `count` of them from
// reader: as many as its bytes hold, each skipped on a copy of the reader by
// measure, which gives the memory the record takes. Throws FileError(TooLarge)
// when more records than a log may have would be read, and
// FileError(TooDense) when they would take more memory than the file's size
// allows, in both cases before anything is allocated for them. A record the
// bytes do not hold ends the measuring; the reading then fails there as well.
std::size_t MeasureRecords(ArchiveReader reader, std::uint32_t count,
                           std::size_t (*measure)(ArchiveReader&));

// Whether the bytes of a whole log file (a 32-bit count, then the records)
// stay within the bounds above, so that a log saved can always be opened
// again: a log grown by hand or by an import past them would otherwise be set
// aside at the next start.
bool WithinLogBounds(const std::vector<std::uint8_t>& bytes,
                     std::size_t (*measure)(ArchiveReader&));

// The same, known without reading the bytes again: the file's size, its
// number of records and the memory they take (the sum of what measure would
// give for each).
bool WithinLogBounds(std::size_t fileBytes, std::size_t count, std::size_t memory);

} // namespace tallivant::core
