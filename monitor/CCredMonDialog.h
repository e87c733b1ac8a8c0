#pragma once

#include "common/RecordLogPage.h"
#include "core/Namespaces.h"
#include "monitor/CAddItemDialog.h"

// The log's collection has a member named like a keyword the toolkit defines
// as a macro, so its header must not see that macro.
#pragma push_macro("slots")
#undef slots
#include "monitor/logic/ScoreFileFormat.h"
#include "monitor/logic/ScorePlacement.h"
#include "monitor/logic/ScoreRecord.h"
#pragma pop_macro("slots")

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::monitor {

// Page 4: the log of credit scores. The list shows the log through the bureau
// filter, in the order of the last sort. Add, Edit and Delete place the entry
// they change by binary search and tell the list the rows that changed (the
// entry's, and those whose progress moved); every change saves the whole file.
class CCredMonDialog : public RecordLogPage<ScoreFileFormat, CAddItemDialog> {
    Q_OBJECT
public:
    // directory empty: the log lies in the current working directory.
    explicit CCredMonDialog(QWidget* parent = nullptr, std::string directory = {},
                            FileSystem& fs = PosixFileSystem::Instance());

    const ScoreCollection& scores() const { return records(); }

protected:
    void OnInitLog() override;
    bool shows(const ScoreRecord& record) const override;
    void sortLoaded() override;
    void arrange() override;
    bool placeChange(std::optional<std::size_t> at, std::optional<ScoreRecord>& record,
                     const ScoreStepSink& sink) override;
    // The line under the list saying when each bureau was last checked.
    void showBesideList() override;
    // The time values of the log an undo or redo left, and whether changes
    // can be placed in it.
    void replayed() override;
    PrintLayout printLayout(std::size_t rows, const RuledCellText& cell,
                            PrintDevice& device) override;

private:
    // Whether the log is in the order of the sort with its time values under
    // the rules in force, so that a change can place what it moves.
    bool canPlace() const;
    void OnChart();
    void OnItemclickHeader(int column);

    int sortColumn_ = 0;
    bool sortDescending_ = false;
    // The time value of each record of the log, while placed_.
    std::vector<std::int64_t> timeValues_;
    bool placed_ = false;
    // The time-zone rules timeValues_ were taken under.
    std::string zoneStamp_;
};

} // namespace tallivant::monitor
