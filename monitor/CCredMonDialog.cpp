#include "monitor/CCredMonDialog.h"

#include "common/CDialogObserver.h"
#include "common/LogColumnsView.h"
#include "common/LogCsvFlow.h"
#include "common/PrintJob.h"
#include "core/LocalTime.h"
#include "monitor/CAddItemDialog.h"
#include "monitor/CScoreHistoryDialog.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/CredMonPrintout.h"
#include "monitor/logic/LastChecked.h"
#include "monitor/logic/ScoreCsv.h"
#include "monitor/logic/ScoreHistory.h"
#include "monitor/logic/ScoreList.h"
#include "monitor/logic/ScoreOrder.h"
#include "monitor/logic/ScoreTable.h"
#include "platform/MessageBoxes.h"
#include "platform/ReportList.h"

#include <QDate>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

CCredMonDialog::CCredMonDialog(QWidget* parent, std::string directory, FileSystem& fs)
    : LogPage(CredMonTemplate(), parent), file_(std::move(directory), fs) {}

void CCredMonDialog::OnInitDialog() {
    bindLogCommands({CredMonId::Back, CredMonId::Add, CredMonId::Edit, CredMonId::Delete,
                     CredMonId::Print, CredMonId::Export, CredMonId::Import, CredMonId::ScoreList});
    on(CredMonId::Chart, Notification::Clicked, &CCredMonDialog::OnChart);
    on(CredMonId::BureauFilter, Notification::SelChange, &CCredMonDialog::FillScoreList);
    on(CredMonId::ScoreList, Notification::ColumnClick, &CCredMonDialog::OnItemclickHeader);

    sortColumn_ = kScoreDateColumn;
    sortDescending_ = false;

    const std::vector<std::u16string> filters = BureauFilterTexts();
    const std::vector<std::u16string_view> items(filters.begin(), filters.end());
    addListItems(CredMonId::BureauFilter, items);
    setListSelection(CredMonId::BureauFilter, kAllBureausFilter);
    setItemAccessibleName(CredMonId::BureauFilter, u"Bureau");
    item(CredMonId::LastChecked)->setObjectName(QStringLiteral("LastChecked"));

    SetUpColumns();

    const FileLoadResult loaded = file_.Load(scores_);
    if (loaded.loaded) {
        zoneStamp_ = TimeZoneStamp();
        timeValues_ = ScoreTimeValues(scores_);
        UpdateProgress(scores_, timeValues_);
        SortScores(scores_, sortColumn_, sortDescending_, timeValues_);
        placed_ = true;
        FillScoreList();
    } else {
        // What was read before a damage shows with the next change, which
        // also keeps the damaged file before it saves.
        ReportLoad(loaded);
        ShowLastChecked();
    }
}

ReportList& CCredMonDialog::list() const {
    return *itemAs<ReportList>(CredMonId::ScoreList);
}

FileSaveResult CCredMonDialog::WriteLogFile() {
    return file_.Save(scores_);
}

std::u16string CCredMonDialog::logFileName() const {
    const std::string& name = file_.file().FileName();
    return std::u16string(name.begin(), name.end());
}

void CCredMonDialog::SetUpColumns() {
    ShowLogColumns(*this, CredMonId::ScoreList, ScoreTable());
}

void CCredMonDialog::FillScoreList() {
    shown_ = ShownRecords(scores_, listSelection(CredMonId::BureauFilter));
    // Texts are made for the rows on screen only; every change of the log is
    // followed by a new fill before the list can ask again.
    list().setRowSource(static_cast<int>(shown_.size()), [this](int row, int column) {
        const std::size_t index = shown_[static_cast<std::size_t>(row)];
        return index < scores_.size() ? ScoreCellText(scores_[index], column) : std::u16string();
    });
    ShowLastChecked();
}

void CCredMonDialog::ShowLastChecked() {
    const QDate date = QDate::currentDate();
    const CalendarDate today{date.year(), date.month(), date.day()};
    // The dates converted for the order serve while the zone rules hold.
    const std::vector<BureauCheck> checks =
        placed_ && timeValues_.size() == scores_.size() && zoneStamp_ == TimeZoneStamp()
            ? LatestReadings(scores_, timeValues_)
            : LatestReadings(scores_);
    auto* text = itemAs<QLabel>(CredMonId::LastChecked);
    // The line is cut to its box where it cannot wrap; a screen reader hears
    // it whole, then the sentences with the dates, which the tip shows too.
    const QString line = QString::fromStdU16String(LastCheckedLine(checks, today));
    text->setText(text->fontMetrics().elidedText(line, Qt::ElideRight, text->width()));
    text->setAccessibleName(line);
    const QString sentences = QString::fromStdU16String(LastCheckedText(checks, today));
    text->setToolTip(sentences);
    text->setAccessibleDescription(sentences);
}

int CCredMonDialog::RecordIndexFromRow(int row) const {
    return ::RecordIndexFromRow(scores_, listSelection(CredMonId::BureauFilter), row);
}

int CCredMonDialog::markedRecord() const {
    const int mark = list().selectionMark();
    return mark < 0 ? -1 : RecordIndexFromRow(mark);
}

void CCredMonDialog::Refresh() {
    // Each date is converted once, and kept for the changes that follow: the
    // conversion is the larger part of the work on a long log.
    zoneStamp_ = TimeZoneStamp();
    timeValues_ = ScoreTimeValues(scores_);
    UpdateProgress(scores_, timeValues_);
    SortScores(scores_, sortColumn_, sortDescending_, timeValues_);
    placed_ = true;
    FillScoreList();
    SaveLog();
}

bool CCredMonDialog::canPlace() const {
    // A load that stopped part-way leaves the log unsorted; new rules could
    // order dates differently.
    return placed_ && zoneStamp_ == TimeZoneStamp();
}

PlacedScores CCredMonDialog::placed() {
    return PlacedScores{scores_, timeValues_, sortColumn_, sortDescending_};
}

void CCredMonDialog::followStep(const ScoreStep& step, const std::function<void()>& apply) {
    ReportList& shown = list();
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), step.position);
    const auto row = at - shown_.begin();
    const bool isShown = at != shown_.end() && *at == step.position;
    // Records after the step's position move by one in the log.
    const auto shift = [this](std::ptrdiff_t from, std::ptrdiff_t by) {
        for (auto i = shown_.begin() + from; i != shown_.end(); ++i) {
            *i = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*i) + by);
        }
    };
    switch (step.kind) {
    case ScoreStep::Kind::Remove:
        if (!isShown) {
            apply();
            shift(row, -1);
            return;
        }
        shown.removeSourceRows(static_cast<int>(row), 1, [&] {
            apply();
            shown_.erase(shown_.begin() + row);
            shift(row, -1);
        });
        return;
    case ScoreStep::Kind::Insert:
        if (!PassesBureauFilter(*step.record, listSelection(CredMonId::BureauFilter))) {
            apply();
            shift(row, 1);
            return;
        }
        shown.insertSourceRows(static_cast<int>(row), 1, [&] {
            apply();
            shift(row, 1);
            shown_.insert(shown_.begin() + row, step.position);
        });
        return;
    case ScoreStep::Kind::Change:
        apply();
        if (isShown) {
            shown.sourceRowsChanged(static_cast<int>(row), static_cast<int>(row));
        }
        return;
    }
}

void CCredMonDialog::afterPlacing() {
    // As after a fill: no row stays selected for the next Edit or Delete, and
    // the line under the list tells each bureau's latest reading.
    list().clearSelectionMark();
    ShowLastChecked();
    SaveLog();
}

void CCredMonDialog::OnAdd() {
    ScoreRecord scratch;
    CAddItemDialog dialog(&scratch);
    if (dialog.DoModal(this) != IDOK) {
        return;
    }
    if (!canPlace()) {
        scores_.push_back(std::move(scratch));
        Refresh();
        return;
    }
    AddScore(placed(), std::move(scratch),
             [this](const ScoreStep& step, const std::function<void()>& apply) {
                 followStep(step, apply);
             });
    afterPlacing();
}

void CCredMonDialog::OnEdit() {
    const int index = markedRecord();
    if (index < 0) {
        return;
    }
    ScoreRecord scratch = scores_[static_cast<std::size_t>(index)];
    CAddItemDialog dialog(&scratch);
    if (dialog.DoModal(this) != IDOK) {
        return;
    }
    if (!canPlace()) {
        // The changed entry goes to the end, so among equal keys it sorts last.
        scores_.erase(scores_.begin() + index);
        scores_.push_back(std::move(scratch));
        Refresh();
        return;
    }
    ReplaceScore(placed(), static_cast<std::size_t>(index), std::move(scratch),
                 [this](const ScoreStep& step, const std::function<void()>& apply) {
                     followStep(step, apply);
                 });
    afterPlacing();
}

void CCredMonDialog::OnDelete() {
    const int index = markedRecord();
    if (index < 0) {
        return;
    }
    if (!canPlace()) {
        scores_.erase(scores_.begin() + index);
        Refresh();
        return;
    }
    RemoveScore(placed(), static_cast<std::size_t>(index),
                [this](const ScoreStep& step, const std::function<void()>& apply) {
                    followStep(step, apply);
                });
    afterPlacing();
}

void CCredMonDialog::OnItemclickHeader(int column) {
    if (column == sortColumn_) {
        sortDescending_ = !sortDescending_;
    } else {
        sortColumn_ = column;
        sortDescending_ = false;
    }
    // Only the order changes; it reaches the file with the next save.
    if (placed_) {
        if (zoneStamp_ != TimeZoneStamp()) {
            zoneStamp_ = TimeZoneStamp();
            timeValues_ = ScoreTimeValues(scores_);
        }
        SortScores(scores_, sortColumn_, sortDescending_, timeValues_);
    } else {
        SortScores(scores_, sortColumn_, sortDescending_);
    }
    FillScoreList();
}

void CCredMonDialog::OnPrint() {
    const ReportList& shown = list();
    if (!HasItemsToPrint(shown.rowCountShown())) {
        return;
    }
    // The rows print as the list shows them: filtered, sorted, the same texts.
    const ReportListModel& cells = shown.model();
    RunPrintJob(this, CredMonPrintout(static_cast<std::size_t>(shown.rowCountShown()),
                                      [&cells](std::size_t row, std::size_t column) {
                                          return cells.text(static_cast<int>(row),
                                                            static_cast<int>(column));
                                      }));
}

void CCredMonDialog::OnChart() {
    // The goal is kept in the program's settings.json.
    CScoreHistoryDialog chart(ScoreHistory(scores_, listSelection(CredMonId::BureauFilter)),
                              observer->Settings());
    chart.DoModal(this);
}

void CCredMonDialog::OnExport() {
    // The rows go out as the list shows them: through the filter, in its order.
    ExportLog(this, ScoreTable(), ScoreCsv(scores_, listSelection(CredMonId::BureauFilter)));
}

void CCredMonDialog::OnImport() {
    // As an Add would: appended, then progress, sort, list and file.
    ImportIntoLog<ScoreFile>(this, ScoreTable(), scores_, [this] { Refresh(); });
}
