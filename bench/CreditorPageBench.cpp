// The Creditor Log page itself, offscreen: start-up with a long log, and Add,
// Edit and Delete as a click runs them (refill, total, save, the history of
// amounts owed, repaint). The
// entry dialog is answered by a script. Each change is measured with the
// save's syncs to disk and without them, to tell the page's own work apart.
#include "bench/BenchLogs.h"
#include "creditors/AddCreditorTemplate.h"
#include "creditors/CCreditorLogDialog.h"
#include "creditors/CreditorLogTemplate.h"
#include "platform/MessageBoxes.h"
#include "platform/ReportList.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UnsyncedFileSystem.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace tallivant::test_support;

namespace {

// A log of the given size on disk, and the page that reads it.
struct Fixture {
    explicit Fixture(std::size_t records, bool sync) {
        CreditorFile(dir.Path()).Save(BenchCreditors(records));
        FileSystem& fs = sync ? static_cast<FileSystem&>(PosixFileSystem::Instance()) : unsynced;
        page = std::make_unique<CCreditorLogDialog>(CreditorFile(dir.Path(), fs));
        page->Create();
        page->show();
        QApplication::processEvents();
        // The history of amounts owed beside a log past its bound says so once.
        MessageBoxes::setScript([](const MessageRequest&) { return IDOK; });
        Dialog::setModalScript([](Dialog& dialog) {
            dialog.setItemText(AddCreditorId::Name, u"Zed Finance");
            dialog.setItemText(AddCreditorId::Amount, u"1234");
            dialog.sendCommand(IDOK, Notification::Clicked);
        });
    }
    ~Fixture() {
        Dialog::clearModalScript();
        MessageBoxes::clearScript();
    }

    void click(int id) {
        page->sendCommand(id, Notification::Clicked);
        QApplication::processEvents();
    }
    void selectRow(int row) { page->itemAs<ReportList>(CreditorLogId::List)->selectRow(row); }

    TempDirectory dir;
    UnsyncedFileSystem unsynced;
    std::unique_ptr<CCreditorLogDialog> page;
};

void BM_PageStart(benchmark::State& state) {
    TempDirectory dir;
    CreditorFile(dir.Path()).Save(BenchCreditors(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        auto page = std::make_unique<CCreditorLogDialog>(CreditorFile(dir.Path()));
        page->Create();
        page->show();
        QApplication::processEvents();
        // Closing the page is no part of opening it, as for the read below.
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The read alone, to take from the start-up figure.
void BM_ReadFile(benchmark::State& state) {
    TempDirectory dir;
    CreditorFile(dir.Path()).Save(BenchCreditors(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        CreditorCollection creditors;
        CreditorFile(dir.Path()).Load(creditors);
        benchmark::DoNotOptimize(creditors.size());
        state.PauseTiming();
        creditors = CreditorCollection();
        state.ResumeTiming();
    }
}

void BM_Add(benchmark::State& state) {
    Fixture fixture(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        fixture.click(CreditorLogId::Add);
    }
}

void BM_Edit(benchmark::State& state) {
    Fixture fixture(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.selectRow(row);
        row = (row + 7919) % static_cast<int>(state.range(0));
        state.ResumeTiming();
        fixture.click(CreditorLogId::Edit);
    }
}

void BM_Delete(benchmark::State& state) {
    Fixture fixture(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        fixture.selectRow(0);
        state.ResumeTiming();
        fixture.click(CreditorLogId::Delete);
    }
}

void changeArguments(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"records", "sync"});
    for (int records : {10000, 100000}) {
        for (int sync : {1, 0}) {
            bench->Args({records, sync});
        }
    }
    bench->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_PageStart)->ArgName("records")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFile)->ArgName("records")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add)->Apply(changeArguments);
BENCHMARK(BM_Edit)->Apply(changeArguments);
BENCHMARK(BM_Delete)->Apply(changeArguments);
