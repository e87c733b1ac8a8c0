# Precompiled headers for a build from nothing (scripts/test turns them on).
# Every test file parses the test framework and most page files the toolkit's
# widget headers: several seconds each before a line of our own is compiled.
# Parsed once per target instead, a whole build takes far less time. Left off
# by default: a compiler cache cannot keep precompiled headers, and a build
# without them is what shows a file that does not include what it uses.

set(_tallivant_std_headers <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <utility> <vector>)
set(_tallivant_qt_headers <QAccessible> <QApplication> <QComboBox> <QDialog> <QHeaderView>
    <QLabel> <QLineEdit> <QPainter> <QPlainTextEdit> <QPrinter> <QPushButton> <QString>
    <QVBoxLayout> <QWidget>)
set(_tallivant_test_headers <gtest/gtest.h> <gmock/gmock.h>)

# Targets built with the same flags share the first one's headers.
function(_tallivant_share_headers first)
    foreach(target ${ARGN})
        if(TARGET ${target})
            target_precompile_headers(${target} REUSE_FROM ${first})
        endif()
    endforeach()
endfunction()

# The Qt-free libraries.
target_precompile_headers(tallivant_core PRIVATE ${_tallivant_std_headers})
_tallivant_share_headers(tallivant_core platform_logic calculators_logic common_logic monitor_logic
    creditors_logic plan_logic utilization_logic progress_logic disputes_logic info_logic app_logic
    tallivant_test_support)

# The logic tests.
target_precompile_headers(test_core PRIVATE ${_tallivant_std_headers} ${_tallivant_test_headers})
_tallivant_share_headers(test_core test_platform test_calculators test_common test_monitor
    test_creditors test_plan test_utilization test_progress test_disputes test_info test_app)

if(NOT TALLIVANT_LOGIC_ONLY)
    # The pages all link the toolkit through platform_ui, with its flags.
    target_precompile_headers(platform_ui PRIVATE ${_tallivant_std_headers}
        ${_tallivant_qt_headers})
    _tallivant_share_headers(platform_ui common_pages calculators_pages monitor_pages
        creditors_pages plan_pages utilization_pages progress_pages disputes_pages info_pages
        app_pages)
    target_precompile_headers(test_ui PRIVATE ${_tallivant_std_headers} ${_tallivant_qt_headers}
        ${_tallivant_test_headers} <QTest>)
endif()
