// The worst tables an import reads and the worst plan and dispute files, within
// the bounds of an import (core/Csv.h, a log's entries), of the plan file and of
// the dispute log: how long
// reading one takes, from the file on disk to the records taken, and the
// process's peak resident memory meanwhile. The counters: file_mb, the file's
// size; peak_rss_mb, the highest resident set during the read (VmHWM, reset
// before it); bound_mb, four times the file plus 100 MB, which peak_rss_mb
// must stay below; taken, the records, plan terms or disputes read. Files over a bound
// are there to show that they are refused at once.
#include "core/LogLimits.h"
#include "core/PosixFileSystem.h"
#include "core/ReadDescriptor.h"
#include "creditors/logic/CreditorCsv.h"
#include "disputes/logic/DisputeFile.h"
#include "monitor/logic/ScoreCsv.h"
#include "plan/logic/CreditorPlanFile.h"
#include "plan/logic/PlanSettings.h"
#include "tests/support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

using namespace tallivant::test_support;

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// A figure of /proc/self/status, in kB.
long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// Starts the peak resident set afresh from what is resident now.
void ResetPeakMemory() {
    // The heap left over from the case before goes back to the system first.
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The file's bytes as an import gets them.
std::string ReadWhole(const std::string& path) {
    const RegularFileContent content = ReadRegularFile(
        PosixFileSystem::Instance(), path, kMaxCsvImportBytes, path, FileError::Cause::BadPath);
    return std::string(content.bytes.begin(), content.bytes.end());
}

// Writes text as file, then times reading it back through read, which gives
// the number of records taken.
void Measure(benchmark::State& state, const std::string& name, std::string text,
             const std::function<std::size_t(const std::string& path)>& read) {
    TempDirectory dir;
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    const double fileMb = static_cast<double>(text.size()) / kMegabyte;
    // Only what the read holds counts.
    std::string().swap(text);
    long peak = 0;
    std::size_t taken = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        taken = read(path);
        peak = StatusKilobytes("VmHWM");
    }
    state.counters["file_mb"] = fileMb;
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024.0;
    state.counters["bound_mb"] = 4 * fileMb + 100;
    state.counters["taken"] = static_cast<double>(taken);
}

std::size_t ImportScores(const std::string& path) {
    const std::string text = ReadWhole(path);
    const ScoreImport imported = ImportScoreCsv(text);
    return imported.accepted.size();
}

std::size_t ImportCreditors(const std::string& path) {
    const std::string text = ReadWhole(path);
    const CreditorImport imported = ImportCreditorCsv(text);
    return imported.accepted.size();
}

// rows rows of row under a header, at most size bytes.
std::string Table(const std::string& header, const std::string& row, std::size_t rows,
                  std::size_t size = kMaxCsvImportBytes) {
    std::string text = header;
    rows = std::min(rows, (size - header.size()) / row.size());
    text.reserve(header.size() + rows * row.size());
    for (std::size_t i = 0; i < rows; ++i) {
        text += row;
    }
    return text;
}

const std::string kScoreHeader = "Date,Name,Bureau,Score,Progress,Notes/Goals\r\n";
const std::string kCreditorHeader =
    "Creditor Name,Account Number,Mailing Addresses,Amount Owed\r\n";

// As many rows as a log holds, each as short as a reading can be.
void BM_ScoresShortestRows(benchmark::State& state) {
    Measure(state, "scores.csv", Table(kScoreHeader, "1900-01-01,,FICO,300,,\n", kMaxLogEntries),
            ImportScores);
}

// Texts just too long to be held inside the string object: the most memory
// per byte of the table.
void BM_ScoresDensestRows(benchmark::State& state) {
    Measure(state, "scores.csv",
            Table(kScoreHeader, "1900-01-01,12345678,FICO,300,,12345678\n", kMaxLogEntries),
            ImportScores);
}

// Dates with slashes are read twice: once for the order the table settles,
// then for the rows.
void BM_ScoresSlashDates(benchmark::State& state) {
    Measure(state, "scores.csv", Table(kScoreHeader, "1/1/1900,,FICO,300,,\n", kMaxLogEntries),
            ImportScores);
}

// The largest table, as many rows as a log holds with long notes.
void BM_ScoresLargestTable(benchmark::State& state) {
    const std::string notes(kMaxCsvImportBytes / kMaxLogEntries - 40, 'n');
    Measure(state, "scores.csv",
            Table(kScoreHeader, "2008-03-05 14:30:15,Bank,Equifax,650,0," + notes + "\r\n",
                  kMaxLogEntries),
            ImportScores);
}

// The largest table of fields as long as they may be.
void BM_CreditorsLongestFields(benchmark::State& state) {
    const std::string field(kMaxCsvFieldBytes, 'a');
    Measure(state, "creditors.csv",
            Table(kCreditorHeader, field + ",," + field + ",1\r\n", 1 << 20), ImportCreditors);
}

// 4 MB of rows that are all refused: only the first thousand keep a reason.
void BM_CreditorsRefusedRows4MB(benchmark::State& state) {
    Measure(state, "creditors.csv", Table(kCreditorHeader, "x,,,y\n", 1 << 30, 4 << 20),
            ImportCreditors);
}

// Beyond the bounds within the largest file: one 50 MB field, and more rows
// than a log holds.
void BM_CreditorsOneFieldOf50MB(benchmark::State& state) {
    Measure(state, "creditors.csv", kCreditorHeader + std::string(50 << 20, 'x') + ",1\r\n",
            ImportCreditors);
}

void BM_CreditorsTooManyRows(benchmark::State& state) {
    Measure(state, "creditors.csv", Table(kCreditorHeader, ",1\n", 1 << 30), ImportCreditors);
}

// A plan file of entries with the least text: the most terms per byte.
std::string PlanFile(std::size_t size) {
    std::ostringstream json;
    json << R"({"version":1,"budgetCents":100000,"creditors":[)";
    const std::size_t entry = 100;
    for (std::size_t i = 0; i * entry < size - 100; ++i) {
        json << (i == 0 ? "" : ",") << R"({"name":"C)" << i
             << R"(","account":"","rateHundredthsPercent":1999,"minimumCents":2500})";
    }
    json << "]}";
    return json.str();
}

// Reads the plan as the plan window does: the file, then the terms matched
// to a log that holds every creditor the plan names.
std::size_t LoadPlan(const std::string& path) {
    const std::string folder = path.substr(0, path.find_last_of('/'));
    CreditorPlanFile file(folder);
    PlanSettings settings;
    file.Load(settings);
    CreditorCollection creditors;
    creditors.reserve(settings.creditors.size());
    for (const CreditorPlanTerms& terms : settings.creditors) {
        creditors.push_back({terms.name, terms.accountNumber, u"", 100});
    }
    return PlanDebtsOf(creditors, settings).size();
}

void BM_PlanLargestFile(benchmark::State& state) {
    std::string text = PlanFile(kMaxPlanFileBytes);
    text.resize(kMaxPlanFileBytes, ' ');
    Measure(state, kPlanFileName, std::move(text), LoadPlan);
}

void BM_PlanFileOf100MB(benchmark::State& state) {
    std::string text = PlanFile(100 << 20);
    text.resize(100 << 20, ' ');
    Measure(state, kPlanFileName, std::move(text), LoadPlan);
}

std::size_t LoadDisputes(const std::string& path) {
    DisputeFile file(path.substr(0, path.find_last_of('/')));
    DisputeLog log;
    file.Load(log);
    return log.disputes.size();
}

// The most disputes a log may hold, their notes filling the file to its bound.
void BM_DisputesLargestFile(benchmark::State& state) {
    DisputeLog log;
    log.disputes.resize(kMaxDisputes);
    const std::size_t bare = DisputeLogJson(log).size();
    for (DisputeRecord& dispute : log.disputes) {
        dispute.notes.assign((kMaxDisputeFileBytes - bare) / kMaxDisputes, u'n');
    }
    Measure(state, kDisputeFileName, DisputeLogJson(log), LoadDisputes);
}

// The most values a file may hold, in a key kept unread, padded to the bound
// on size: the document tree's worst case.
void BM_DisputesDensestKeptValues(benchmark::State& state) {
    std::string text = R"({"version": 1, "disputes": [], "kept": [0)";
    // Its opening brackets, colons and commas so far.
    for (std::size_t values = 8; values < kMaxDisputeFileValues; ++values) {
        text += ",0";
    }
    text += "]}";
    text.resize(kMaxDisputeFileBytes, ' ');
    Measure(state, kDisputeFileName, std::move(text), LoadDisputes);
}

void BM_DisputesFileOf100MB(benchmark::State& state) {
    std::string text = R"({"version": 1, "disputes": []})";
    text.resize(100 << 20, ' ');
    Measure(state, kDisputeFileName, std::move(text), LoadDisputes);
}

} // namespace

BENCHMARK(BM_ScoresShortestRows)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScoresDensestRows)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScoresSlashDates)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScoresLargestTable)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CreditorsLongestFields)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CreditorsRefusedRows4MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CreditorsOneFieldOf50MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CreditorsTooManyRows)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PlanLargestFile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PlanFileOf100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DisputesLargestFile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DisputesDensestKeptValues)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_DisputesFileOf100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
