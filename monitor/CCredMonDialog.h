#pragma once

#include "common/LogPage.h"

// The log's collection has a member named like a keyword the toolkit defines
// as a macro, so its header must not see that macro.
#pragma push_macro("slots")
#undef slots
#include "monitor/logic/ScoreFileFormat.h"
#include "monitor/logic/ScoreRecord.h"
#pragma pop_macro("slots")

#include <cstddef>
#include <vector>

class ReportList;

// Page 4: the log of credit scores. The list shows the log through the bureau
// filter, in the order of the last sort; every change recomputes the progress
// of every entry, sorts, refills the list and saves the whole file.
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
    // The index in scores_ of the record each list row shows.
    std::vector<std::size_t> shown_;
};
