// Load and save of monitor.sav and creditor.sav through the real file system,
// including the sync of the file and its directory on every save.
#include "bench/BenchLogs.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "tests/support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace tallivant::test_support;

namespace {

// A log of the given count is written once before timing, so each round measures only opening the
// file and reading every record back.
void BM_LoadScoreFile(benchmark::State& state) {
    TempDirectory dir;
    ScoreFile(dir.Path()).Save(BenchScores(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        // A fresh file object and empty collection each round, so no state carries over from the
        // load before.
        ScoreFile file(dir.Path());
        ScoreCollection scores;
        // A load that reports failure marks the run as skipped with an error, so a failed read is
        // not reported as a time.
        if (!file.Load(scores).loaded) {
            state.SkipWithError("load failed");
        }
        // Keeps the loaded records in use so the load cannot be optimised away.
        benchmark::DoNotOptimize(scores.data());
    }
}

void BM_SaveScoreFile(benchmark::State& state) {
    TempDirectory dir;
    // The records are generated once before timing, so only the save and its syncs are measured.
    const ScoreCollection scores = BenchScores(static_cast<std::size_t>(state.range(0)));
    ScoreFile file(dir.Path());
    for (auto _ : state) {
        // Each round saves to the same path in dir.
        if (!file.Save(scores).saved) {
            state.SkipWithError("save failed");
        }
    }
}

// As BM_LoadScoreFile, for the creditor log.
void BM_LoadCreditorFile(benchmark::State& state) {
    TempDirectory dir;
    CreditorFile(dir.Path()).Save(BenchCreditors(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        CreditorFile file(dir.Path());
        CreditorCollection creditors;
        if (!file.Load(creditors).loaded) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(creditors.data());
    }
}

// As BM_SaveScoreFile, for the creditor log.
void BM_SaveCreditorFile(benchmark::State& state) {
    TempDirectory dir;
    const CreditorCollection creditors = BenchCreditors(static_cast<std::size_t>(state.range(0)));
    CreditorFile file(dir.Path());
    for (auto _ : state) {
        if (!file.Save(creditors).saved) {
            state.SkipWithError("save failed");
        }
    }
}

} // namespace

// Each benchmark runs at 1,000, 10,000 and 100,000 records, in milliseconds, so load and save
// times compare size for size.
BENCHMARK(BM_LoadScoreFile)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveScoreFile)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCreditorFile)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCreditorFile)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
