// The Credit Monitor page itself on the offscreen platform: start-up on a log
// of N entries, and each change a user makes (Add and Edit through the entry
// dialog, answered by a script; Delete; a heading click), each with the
// repaint that follows. Arg "sync" 0 saves through a file system whose sync
// returns at once, to show the page's own share of a change.
#include "bench/BenchLogs.h"
#include "monitor/AddItemTemplate.h"
#include "monitor/CCredMonDialog.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "platform/DatePicker.h"
#include "platform/Dialog.h"
#include "platform/ReportList.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UnsyncedFileSystem.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

using namespace tallivant::test_support;

namespace {

// A page on a log of `count` entries, shown and painted.
struct ReadyPage {
    ReadyPage(std::size_t count, bool sync) {
        ScoreFile(directory.Path()).Save(BenchScores(count));
        page = std::make_unique<CCredMonDialog>(nullptr, directory.Path(),
                                                sync ? PosixFileSystem::Instance() : noSync);
        page->Create();
        page->show();
        QApplication::processEvents();
    }
    ReportList& list() const { return *page->itemAs<ReportList>(CredMonId::ScoreList); }
    void click(int id) {
        page->sendCommand(id, Notification::Clicked);
        QApplication::processEvents();
    }

    TempDirectory directory;
    UnsyncedFileSystem noSync;
    std::unique_ptr<CCredMonDialog> page;
};

// Bytes the allocator has handed out, small blocks and mapped ones alike.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void UseZone() {
    setenv("TZ", "America/New_York", 1);
    tzset();
}

// Every entry dialog gets a reading typed in and OK pressed.
void AnswerEntryDialogs() {
    Dialog::setModalScript([](Dialog& dialog) {
        DateTime date;
        date.year = 2004;
        date.month = 6;
        date.day = 15;
        date.hour = 12;
        dialog.itemAs<DatePicker>(AddItemId::Date)->setTime(date);
        dialog.setItemText(AddItemId::Name, u"Typed");
        dialog.setItemText(AddItemId::Score, u"640");
        dialog.sendCommand(IDOK, Notification::Clicked);
    });
}

// From nothing to a page ready for the user: construction, the file read,
// progress, sort, list and the first paint. The heap counter is what the page
// holds once ready, to set against the page on an empty log.
void BM_PageStart(benchmark::State& state) {
    UseZone();
    TempDirectory directory;
    ScoreFile(directory.Path()).Save(BenchScores(static_cast<std::size_t>(state.range(0))));
    double heap = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto page = std::make_unique<CCredMonDialog>(nullptr, directory.Path());
        page->Create();
        page->show();
        QApplication::processEvents();
        state.PauseTiming();
        heap = static_cast<double>(HeapInUse() - before);
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = heap / (1024.0 * 1024.0);
}

// The read alone, the measure the page's figures are set against.
void BM_ReadFile(benchmark::State& state) {
    TempDirectory directory;
    ScoreFile(directory.Path()).Save(BenchScores(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        ScoreCollection scores;
        ScoreFile(directory.Path()).Load(scores);
        benchmark::DoNotOptimize(scores.size());
        // Freed out of the measure, as the page is in BM_PageStart.
        state.PauseTiming();
        scores = ScoreCollection();
        state.ResumeTiming();
    }
}

void BM_Add(benchmark::State& state) {
    UseZone();
    ReadyPage ready(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    AnswerEntryDialogs();
    for (auto _ : state) {
        ready.click(CredMonId::Add);
    }
    Dialog::clearModalScript();
}

void BM_Edit(benchmark::State& state) {
    UseZone();
    ReadyPage ready(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    AnswerEntryDialogs();
    const int middle = static_cast<int>(state.range(0) / 2);
    for (auto _ : state) {
        state.PauseTiming();
        ready.list().selectRow(middle);
        state.ResumeTiming();
        ready.click(CredMonId::Edit);
    }
    Dialog::clearModalScript();
}

void BM_Delete(benchmark::State& state) {
    UseZone();
    ReadyPage ready(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    AnswerEntryDialogs();
    const int middle = static_cast<int>(state.range(0) / 2);
    for (auto _ : state) {
        state.PauseTiming();
        ready.click(CredMonId::Add); // the log keeps its length
        ready.list().selectRow(middle);
        state.ResumeTiming();
        ready.click(CredMonId::Delete);
    }
    Dialog::clearModalScript();
}

// Alternately by score and by date, so that every click really reorders.
void BM_HeaderClick(benchmark::State& state) {
    UseZone();
    ReadyPage ready(static_cast<std::size_t>(state.range(0)), true);
    int column = 3;
    for (auto _ : state) {
        ready.page->sendCommand(CredMonId::ScoreList, Notification::ColumnClick, column);
        QApplication::processEvents();
        column = column == 3 ? 0 : 3;
    }
}

} // namespace

BENCHMARK(BM_ReadFile)->ArgName("records")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageStart)
    ->ArgName("records")
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add)
    ->ArgNames({"records", "sync"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Edit)
    ->ArgNames({"records", "sync"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete)
    ->ArgNames({"records", "sync"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderClick)
    ->ArgName("records")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
