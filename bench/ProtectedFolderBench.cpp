// Opening a folder of 100,000 scores and 100,000 creditors protected with a
// passphrase, against the same folder unprotected, in the same run: both logs
// read, opened and parsed through the real file system. The key derivation
// (a fixed fifth of a second or so, KeyFile's limits) is apart: the folder's
// key is opened once, before the timing.
#include "bench/BenchLogs.h"
#include "core/FileSeals.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "privacy/logic/FolderProtection.h"
#include "tests/support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

using namespace tallivant::test_support;

namespace {

constexpr std::size_t kBenchRecords = 100000;

// Reads both logs of folder as the program does at start.
void OpenBothLogs(const std::string& folder, benchmark::State& state) {
    ScoreCollection scores;
    CreditorCollection creditors;
    if (!ScoreFile(folder).Load(scores).loaded || !CreditorFile(folder).Load(creditors).loaded) {
        state.SkipWithError("a log did not load");
    }
    benchmark::DoNotOptimize(scores.data());
    benchmark::DoNotOptimize(creditors.data());
}

double SecondsToOpen(const std::string& folder, benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    OpenBothLogs(folder, state);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenProtectedAgainstPlainFolder(benchmark::State& state) {
    TempDirectory plain;
    TempDirectory sealed;
    for (const TempDirectory* folder : {&plain, &sealed}) {
        ScoreFile(folder->Path()).Save(BenchScores(kBenchRecords));
        CreditorFile(folder->Path()).Save(BenchCreditors(kBenchRecords));
    }
    SecretBytes passphrase(6);
    std::memcpy(passphrase.data(), "secret", 6);
    FolderProtection protection(sealed.Path(), {ScoreFile::kFileName, CreditorFile::kFileName});
    if (!protection.Protect(passphrase).done()) {
        state.SkipWithError("the folder could not be protected");
        return;
    }
    double plainSeconds = 0;
    double sealedSeconds = 0;
    for (auto _ : state) {
        plainSeconds += SecondsToOpen(plain.Path(), state);
        sealedSeconds += SecondsToOpen(sealed.Path(), state);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = 1000 * plainSeconds / runs;
    state.counters["protected_ms"] = 1000 * sealedSeconds / runs;
    state.counters["ratio"] = sealedSeconds / plainSeconds;
    FileSeals::Use(sealed.Path(), nullptr);
}

// The key derivation alone, at the limits every key file is written with.
void BM_DeriveFolderKey(benchmark::State& state) {
    TempDirectory folder;
    SecretBytes passphrase(6);
    std::memcpy(passphrase.data(), "secret", 6);
    FolderProtection protection(folder.Path(), {});
    protection.Protect(passphrase);
    for (auto _ : state) {
        std::shared_ptr<const FolderKey> key;
        if (!protection.Open(passphrase, key).done()) {
            state.SkipWithError("the key did not open");
        }
    }
}

} // namespace

BENCHMARK(BM_OpenProtectedAgainstPlainFolder)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DeriveFolderKey)->Unit(benchmark::kMillisecond)->Iterations(3);
