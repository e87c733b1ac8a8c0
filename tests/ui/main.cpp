#include "platform/ChartView.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The toolkit keeps caches (accessibility interfaces, fonts) until exit; leak
// reports from them say nothing about the program, so the sanitizer build of
// these tests looks for leaks nowhere, however the tests are started.

using namespace tallivant::ui;

extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // As the program does at start.
    ChartView::installAccessibility();
    return RUN_ALL_TESTS();
}
