#pragma once

#include "core/Namespaces.h"
#include "platform/Dialog.h"
#include "progress/logic/ProgressChart.h"

#include <string>

namespace tallivant::platform {
class ChartView;
} // namespace tallivant::platform
class QCheckBox;

namespace tallivant::progress {

// The total owed over time as a chart, each creditor's line on request and the
// plan's course from today dashed beside it, with the same in words for a
// screen reader and what was paid off below; saved as an image or printed. The
// window can be resized, its chart following.
class CProgressDialog : public Dialog {
    Q_OBJECT
public:
    CProgressDialog(BalanceHistory history, PlanProjection plan);

    // The chart, or null before anything is recorded.
    ChartView* chartView() const { return view_; }
    QCheckBox* eachCreditorBox() const { return eachCreditor_; }
    const ProgressSeries& series() const { return series_; }
    // The chart as the file at path holds it: PNG, SVG or PDF by its extension.
    std::string imageBytes(const std::u16string& path) const;

protected:
    void OnInitDialog() override;

private:
    void OnSaveImage();
    void OnPrint();
    void showEachCreditor(bool shown);
    void buildChart();

    BalanceHistory history_;
    ProgressSeries series_;
    ChartView* view_ = nullptr;
    QCheckBox* eachCreditor_ = nullptr;
};

} // namespace tallivant::progress
