// The most memory that loading a log takes, as a multiple of the file's size:
// for ordinary logs, and for the files that cost the most per byte on disk
// (records of empty texts, texts just too long to be held inside the string
// object, a count far beyond the records present), at 1 MB and 64 MB and at
// the number of entries a log may have. The counter
// peak_per_file_byte is the largest heap in use during the load, file bytes
// included, divided by the file's size; records counts the entries loaded.
#include "core/LogLimits.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "tests/support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

using namespace tallivant::test_support;

namespace {

std::size_t inUse = 0;
std::size_t peak = 0;

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    inUse += ::malloc_usable_size(p);
    peak = std::max(peak, inUse);
    return p;
}

void Free(void* p) {
    if (p != nullptr) {
        inUse -= ::malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}

namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendU32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A one-byte-character archived string.
void AppendText(Bytes& bytes, const std::string& text) {
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Records built by record, as many as fit in size bytes, under the count given
// (0: the number of records).
Bytes FileOf(std::size_t size, const Bytes& record, std::uint32_t count = 0) {
    const std::size_t records = (size - 4) / record.size();
    Bytes bytes;
    bytes.reserve(4 + records * record.size());
    AppendU32(bytes, count != 0 ? count : static_cast<std::uint32_t>(records));
    for (std::size_t i = 0; i < records; ++i) {
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

Bytes CreditorRecordBytes(const std::string& name, const std::string& account,
                          const std::string& address) {
    Bytes record;
    AppendText(record, name);
    AppendText(record, account);
    AppendText(record, address);
    AppendU32(record, 1234);
    return record;
}

Bytes ScoreEntryBytes(const std::string& name, const std::string& notes) {
    Bytes entry(16, 1);
    AppendText(entry, name);
    AppendU32(entry, 0);
    AppendU32(entry, 700);
    AppendU32(entry, 0);
    AppendText(entry, notes);
    return entry;
}

template <typename File, typename Collection>
void MeasureLoad(benchmark::State& state, const Bytes& bytes) {
    TempDirectory dir;
    {
        std::ofstream out(dir.Path() + "/" + File::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::size_t highest = 0;
    std::size_t loaded = 0;
    for (auto _ : state) {
        File file(dir.Path());
        Collection records;
        const std::size_t before = inUse;
        peak = before;
        file.Load(records);
        highest = std::max(highest, peak - before);
        loaded = records.size();
    }
    // 0 for a file that is refused.
    state.counters["records"] = static_cast<double>(loaded);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.counters["peak_MB"] = static_cast<double>(highest) / (1 << 20);
    state.counters["peak_per_file_byte"] =
        static_cast<double>(highest) / static_cast<double>(bytes.size());
}

std::size_t Megabytes(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) << 20;
}

void BM_LoadMemoryOrdinaryCreditors(benchmark::State& state) {
    MeasureLoad<CreditorFile, CreditorCollection>(
        state,
        FileOf(Megabytes(state), CreditorRecordBytes("First National Bank", "4000-1234-5678-9010",
                                                     "PO Box 1234, Springfield, ST 00000")));
}

void BM_LoadMemoryEmptyCreditors(benchmark::State& state) {
    MeasureLoad<CreditorFile, CreditorCollection>(
        state, FileOf(Megabytes(state), CreditorRecordBytes("", "", ""), 0xFFFFFFFF));
}

// Exactly as many records as a log may have.
Bytes EntryLimitFileOf(const Bytes& record) {
    return FileOf(4 + record.size() * kMaxLogEntries, record);
}

void BM_LoadMemoryEmptyCreditorsAtEntryLimit(benchmark::State& state) {
    MeasureLoad<CreditorFile, CreditorCollection>(
        state, EntryLimitFileOf(CreditorRecordBytes("", "", "")));
}

// Texts held inside their string objects: records as large in memory as the
// file's size allows, the most that a file that loads may take.
void BM_LoadMemorySevenCharacterCreditorsAtEntryLimit(benchmark::State& state) {
    MeasureLoad<CreditorFile, CreditorCollection>(
        state, EntryLimitFileOf(CreditorRecordBytes("abcdefg", "abcdefg", "abcdefg")));
}

void BM_LoadMemoryEmptyScores(benchmark::State& state) {
    MeasureLoad<ScoreFile, ScoreCollection>(state,
                                            FileOf(Megabytes(state), ScoreEntryBytes("", "")));
}

void BM_LoadMemoryEmptyScoresAtEntryLimit(benchmark::State& state) {
    MeasureLoad<ScoreFile, ScoreCollection>(state, EntryLimitFileOf(ScoreEntryBytes("", "")));
}

void BM_LoadMemoryShortTextCreditors(benchmark::State& state) {
    // Eight characters: the shortest text held outside the string object.
    MeasureLoad<CreditorFile, CreditorCollection>(
        state, FileOf(Megabytes(state), CreditorRecordBytes("abcdefgh", "abcdefgh", "abcdefgh")));
}

void BM_LoadMemoryShortTextScores(benchmark::State& state) {
    MeasureLoad<ScoreFile, ScoreCollection>(
        state, FileOf(Megabytes(state), ScoreEntryBytes("abcdefgh", "abcdefgh")));
}

void BM_LoadMemoryLongNotes(benchmark::State& state) {
    MeasureLoad<ScoreFile, ScoreCollection>(
        state, FileOf(Megabytes(state), ScoreEntryBytes("Bank", std::string(250, 'n'))));
}

// Room for the count claimed would be room for entries of the smallest size,
// while the texts of the entries present take memory of their own.
void BM_LoadMemoryLongNotesHugeCount(benchmark::State& state) {
    MeasureLoad<ScoreFile, ScoreCollection>(
        state,
        FileOf(Megabytes(state), ScoreEntryBytes("Bank", std::string(250, 'n')), 0xFFFFFFFF));
}

} // namespace

BENCHMARK(BM_LoadMemoryOrdinaryCreditors)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryEmptyCreditors)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryShortTextCreditors)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryShortTextScores)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryLongNotes)->ArgName("MB")->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryLongNotesHugeCount)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryEmptyScores)->ArgName("MB")->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryEmptyCreditorsAtEntryLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemoryEmptyScoresAtEntryLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemorySevenCharacterCreditorsAtEntryLimit)->Unit(benchmark::kMillisecond);
