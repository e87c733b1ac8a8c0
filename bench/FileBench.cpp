// Load and save of monitor.sav and creditor.sav through the real file system,
// including the sync of the file and its directory on every save.
#include "creditors/logic/CreditorFile.h"
#include "monitor/logic/ScoreFile.h"
#include "tests/support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

ScoreCollection MakeScores(std::size_t count) {
    ScoreCollection scores(count);
    for (std::size_t i = 0; i < count; ++i) {
        ScoreRecord& r = scores[i];
        r.bureau = static_cast<std::int32_t>(i % 4);
        r.date = {static_cast<std::uint16_t>(1990 + i % 30), static_cast<std::uint16_t>(1 + i % 12),
                  static_cast<std::uint16_t>(i % 7),         static_cast<std::uint16_t>(1 + i % 28),
                  static_cast<std::uint16_t>(i % 24),        static_cast<std::uint16_t>(i % 60),
                  static_cast<std::uint16_t>(i % 60),        0};
        r.name = u"Reading " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        r.score = static_cast<std::int32_t>(300 + i % 601);
        r.progress = static_cast<std::int32_t>(i % 41) - 20;
        r.notes = u"Checked online after the\r\nstatement arrived";
    }
    return scores;
}

CreditorCollection MakeCreditors(std::size_t count) {
    CreditorCollection creditors(count);
    for (std::size_t i = 0; i < count; ++i) {
        CreditorRecord& r = creditors[i];
        r.creditorName = u"Creditor " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        r.accountNumber =
            u"4000-1234-5678-" + std::u16string(4, static_cast<char16_t>(u'0' + i % 10));
        r.mailingAddresses = u"PO Box 1234, Springfield, ST 00000";
        r.amountOwed = static_cast<std::uint32_t>(i * 37);
    }
    return creditors;
}

void BM_LoadScoreFile(benchmark::State& state) {
    TempDirectory dir;
    ScoreFile(dir.Path()).SaveScoreFile(MakeScores(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        ScoreFile file(dir.Path());
        ScoreCollection scores;
        if (!file.LoadScoreFile(scores).loaded) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(scores.data());
    }
}

void BM_SaveScoreFile(benchmark::State& state) {
    TempDirectory dir;
    const ScoreCollection scores = MakeScores(static_cast<std::size_t>(state.range(0)));
    ScoreFile file(dir.Path());
    for (auto _ : state) {
        if (!file.SaveScoreFile(scores).saved) {
            state.SkipWithError("save failed");
        }
    }
}

void BM_LoadCreditorFile(benchmark::State& state) {
    TempDirectory dir;
    CreditorFile(dir.Path())
        .SaveCreditorFile(MakeCreditors(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        CreditorFile file(dir.Path());
        CreditorCollection creditors;
        if (!file.LoadCreditorFile(creditors).loaded) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(creditors.data());
    }
}

void BM_SaveCreditorFile(benchmark::State& state) {
    TempDirectory dir;
    const CreditorCollection creditors = MakeCreditors(static_cast<std::size_t>(state.range(0)));
    CreditorFile file(dir.Path());
    for (auto _ : state) {
        if (!file.SaveCreditorFile(creditors).saved) {
            state.SkipWithError("save failed");
        }
    }
}

} // namespace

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
