// Export... on both log pages and the score history window, on logs of N
// entries, on the offscreen platform: the file dialog is answered by a script
// and the export written for real (atomically, synced); the chart window is
// built, laid out and painted once, as a user sees it open.
#include "bench/BenchLogs.h"
#include "creditors/CCreditorLogDialog.h"
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/CCredMonDialog.h"
#include "monitor/CScoreHistoryDialog.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "platform/FileChooser.h"
#include "tests/support/TempDirectory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

using namespace tallivant::test_support;

namespace {

void AnswerFileDialog(const std::string& path) {
    FileChooser::setScript([path](const FileChooser::Request&) {
        return std::optional<std::u16string>(std::u16string(path.begin(), path.end()));
    });
}

void BM_ExportScores(benchmark::State& state) {
    TempDirectory directory;
    ScoreFile(directory.Path()).Save(BenchScores(static_cast<std::size_t>(state.range(0))));
    CCredMonDialog page(nullptr, directory.Path());
    page.Create();
    AnswerFileDialog(directory.File("export.csv"));
    for (auto _ : state) {
        page.sendCommand(CredMonId::Export, Notification::Clicked);
    }
    FileChooser::clearScript();
}

void BM_ExportCreditors(benchmark::State& state) {
    TempDirectory directory;
    CreditorFile(directory.Path()).Save(BenchCreditors(static_cast<std::size_t>(state.range(0))));
    CCreditorLogDialog page{CreditorFile(directory.Path())};
    page.Create();
    AnswerFileDialog(directory.File("export.csv"));
    for (auto _ : state) {
        page.sendCommand(CreditorLogId::Export, Notification::Clicked);
    }
    FileChooser::clearScript();
}

// From the click on Chart... to the window painted with every reading.
void BM_OpenChart(benchmark::State& state) {
    TempDirectory directory;
    ScoreFile(directory.Path()).Save(BenchScores(static_cast<std::size_t>(state.range(0))));
    CCredMonDialog page(nullptr, directory.Path());
    page.Create();
    page.show();
    QApplication::processEvents();
    Dialog::setModalScript([](Dialog& window) {
        window.show();
        window.grab();
    });
    for (auto _ : state) {
        page.sendCommand(CredMonId::Chart, Notification::Clicked);
    }
    Dialog::clearModalScript();
}

BENCHMARK(BM_ExportScores)->ArgName("records")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCreditors)->ArgName("records")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChart)->ArgName("records")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
