#pragma once

#include "core/Namespaces.h"
#include "platform/Dialog.h"

// The log's collection has a member named like a keyword the toolkit defines
// as a macro, so its header must not see that macro.
#pragma push_macro("slots")
#undef slots
#include "monitor/logic/ScoreHistory.h"
#pragma pop_macro("slots")

#include "common/logic/SettingsFile.h"
#include "platform/ChartView.h"

#include <QPointF>

#include <cstdint>
#include <optional>

#include <string>
#include <vector>

namespace tallivant::monitor {

// The course of the scores per bureau as a chart, with the same in words for a
// screen reader; it can be saved as an image or printed.
class CScoreHistoryDialog : public Dialog {
    Q_OBJECT
public:
    // settings: the program's settings.json, read already, which keeps the
    // goal; it outlives the window.
    CScoreHistoryDialog(std::vector<BureauSeries> history, SettingsFile& settings);

    // The goal score drawn, if any.
    std::optional<std::int32_t> goal() const { return goal_; }
    // The chart, or null when there is nothing to chart.
    ChartView* chartView() const { return view_; }
    // The chart as the file at such a path holds it: PNG, SVG or PDF by its
    // extension.
    std::string imageBytes(const std::u16string& path) const;

protected:
    void OnInitDialog() override;
    // Enter in the goal box takes the goal; elsewhere it does nothing.
    void OnOK() override;

private:
    void OnSaveImage();
    void OnPrint();
    // Takes the goal typed into its box: draws it and keeps it in the settings.
    void takeGoal();
    void buildChart();

    std::vector<BureauSeries> history_;
    SettingsFile& settings_;
    std::optional<std::int32_t> goal_;
    // The goal text last refused, told once: Enter in the box both ends its
    // editing and presses OK.
    std::optional<std::u16string> refusedGoal_;
    ChartView* view_ = nullptr;
};

} // namespace tallivant::monitor
