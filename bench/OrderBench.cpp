#include "creditors/logic/CreditorOrder.h"
#include "monitor/logic/ScoreOrder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

using namespace tallivant::test_support;

namespace {

// A zone with daylight saving, so every conversion meets real rules.
void UseZone() {
    setenv("TZ", "America/New_York", 1);
    tzset();
}

// Arg "cold" = 1: the caches are flushed before each timed run. When a user
// clicks, the log was not just copied, so it is not in cache; these are the
// runs that the targets (under 16 ms at 10,000 records, under 100 ms at
// 100,000) are about.
void EvictCaches() {
    static std::vector<char> sweep(64 << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64) {
        sweep[i] = static_cast<char>(sweep[i] + 1);
    }
    benchmark::ClobberMemory();
}

std::u16string RandomName(std::mt19937& random) {
    std::u16string name;
    const int length = std::uniform_int_distribution<int>(4, 16)(random);
    for (int i = 0; i < length; ++i) {
        name.push_back(
            static_cast<char16_t>(std::uniform_int_distribution<int>(u'A', u'z')(random)));
    }
    return name;
}

std::uint16_t Between(std::mt19937& random, int low, int high) {
    return static_cast<std::uint16_t>(std::uniform_int_distribution<int>(low, high)(random));
}

// A log in the order a user would build it over the years: dates and times
// of day scattered, four bureaus.
ScoreCollection RandomScores(std::size_t count) {
    std::mt19937 random(1234);
    ScoreCollection scores(count);
    for (ScoreRecord& record : scores) {
        record.bureau = Between(random, 0, 3);
        record.date.year = Between(random, 1990, 2030);
        record.date.month = Between(random, 1, 12);
        record.date.day = Between(random, 1, 28);
        record.date.hour = Between(random, 0, 23);
        record.date.minute = Between(random, 0, 59);
        record.date.second = Between(random, 0, 59);
        record.name = RandomName(random);
        record.score = Between(random, 300, 900);
        record.notes = u"note";
    }
    return scores;
}

// What the page does after every change: progress, then the sort by the
// current column (the date by default).
void BM_UpdateProgressAndSortScores(benchmark::State& state) {
    UseZone();
    const ScoreCollection log = RandomScores(static_cast<std::size_t>(state.range(0)));
    const int column = static_cast<int>(state.range(1));
    const bool cold = state.range(2) != 0;
    ScoreCollection scores;
    for (auto _ : state) {
        state.PauseTiming();
        scores = log; // the copy, and freeing the last one, are not timed
        if (cold) {
            EvictCaches();
        }
        state.ResumeTiming();
        UpdateProgress(scores);
        SortScores(scores, column, false);
        benchmark::DoNotOptimize(scores.data());
    }
}
BENCHMARK(BM_UpdateProgressAndSortScores)
    ->ArgNames({"records", "column", "cold"})
    ->ArgsProduct({{1000, 10000, 100000}, {kScoreDateColumn, kScoreNameColumn}, {0}})
    ->Unit(benchmark::kMillisecond);
// A fixed count of runs: flushing the caches takes far longer than a small
// sort, and the library would otherwise run the small ones for minutes.
BENCHMARK(BM_UpdateProgressAndSortScores)
    ->ArgNames({"records", "column", "cold"})
    ->ArgsProduct({{1000, 10000, 100000}, {kScoreDateColumn, kScoreNameColumn}, {1}})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

void BM_SortCreditors(benchmark::State& state) {
    std::mt19937 random(99);
    CreditorCollection log(static_cast<std::size_t>(state.range(0)));
    for (CreditorRecord& record : log) {
        record.creditorName = RandomName(random);
        record.accountNumber = u"0000-0000";
        record.amountOwed = static_cast<std::uint32_t>(random());
    }
    const bool cold = state.range(1) != 0;
    CreditorCollection creditors;
    for (auto _ : state) {
        state.PauseTiming();
        creditors = log;
        if (cold) {
            EvictCaches();
        }
        state.ResumeTiming();
        SortCreditors(creditors);
        benchmark::DoNotOptimize(creditors.data());
    }
}
BENCHMARK(BM_SortCreditors)
    ->ArgNames({"records", "cold"})
    ->ArgsProduct({{1000, 10000, 100000}, {0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortCreditors)
    ->ArgNames({"records", "cold"})
    ->ArgsProduct({{1000, 10000, 100000}, {1}})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace
