#pragma once

#include "common/LogPage.h"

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
#include <functional>
#include <string>
#include <vector>

class ReportList;

// Page 4: the log of credit scores. The list shows the log through the bureau
// filter, in the order of the last sort. Add, Edit and Delete place the entry
// they change by binary search and tell the list the rows that changed (the
// entry's, and those whose progress moved); every change saves the whole file.
class CCredMonDialog : public LogPage {
    Q_OBJECT
public:
    // directory empty: the log lies in the current working directory.
    explicit CCredMonDialog(QWidget* parent = nullptr, std::string directory = {},
                            FileSystem& fs = PosixFileSystem::Instance());

    const ScoreCollection& scores() const { return scores_; }

protected:
    void OnInitDialog() override;
    FileSaveResult WriteLogFile() override;
    std::u16string logFileName() const override;

private:
    void SetUpColumns();
    void FillScoreList();
    // The line under the list saying when each bureau was last checked.
    void ShowLastChecked();
    // The index in the log of the record a list row shows, or -1.
    int RecordIndexFromRow(int row) const;
    // The record at the list's selection mark, or -1.
    int markedRecord() const;
    // Progress, sort, list and file, in this order, after the log changed.
    void Refresh();
    // Whether the log is in the order of the sort with its time values under
    // the rules in force, so that a change can place what it moves.
    bool canPlace() const;
    PlacedScores placed();
    // Makes one step of a change and moves the list's rows with it.
    void followStep(const ScoreStep& step, const std::function<void()>& apply);
    // The list and the file after a placed change.
    void afterPlacing();

    void OnAdd() override;
    void OnEdit() override;
    void OnDelete() override;
    void OnPrint() override;
    void OnChart();
    void OnExport() override;
    void OnImport() override;
    void OnItemclickHeader(int column);

    ReportList& list() const;

    ScoreFile file_;
    int sortColumn_ = 0;
    bool sortDescending_ = false;
    ScoreCollection scores_;
    // The time value of each record of scores_, while placed_.
    std::vector<std::int64_t> timeValues_;
    bool placed_ = false;
    // The time-zone rules timeValues_ were taken under.
    std::string zoneStamp_;
    // The index in scores_ of the record each list row shows, ascending.
    std::vector<std::size_t> shown_;
};
