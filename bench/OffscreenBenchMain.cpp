// The main of the benchmarks that run real windows: the toolkit offscreen, and
// the clock in a zone with summer time, as most users have, unless TZ names one.
#include "platform/ChartView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

using namespace tallivant::test_support;

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "America/New_York", 0);
    tzset();
    // The toolkit sees no arguments: they are the benchmark library's.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    ChartView::installAccessibility();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
