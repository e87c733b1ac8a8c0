#pragma once

#include "common/KeptLog.h"
#include "common/LogColumnsView.h"
#include "common/LogPage.h"
#include "common/PrintJob.h"
#include "common/logic/LogStep.h"
#include "common/logic/RecordFile.h"
#include "common/logic/RuledTablePrintout.h"
#include "core/Namespaces.h"
#include "core/PrintDevice.h"
#include "platform/ReportList.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tallivant::common {

// The page of a log kept in a RecordFile of Format: it owns the records and
// the file (a KeptLog), fills the list through a row source, and runs Add,
// Edit, Delete, Print, Export and Import; Entry is the entry dialog, made
// over the record it shows and fills on OK. A page of a log only adds what
// is its own through the hooks below: the log's own controls, a filter, the
// order of the log and how a change is placed in it, the texts beside the
// list, and what follows a change.
//
// The list shows the records that pass the filter, in log order; a change
// tells the list only the rows it moved. Every change is saved at once and
// handed whole to the change hook (setChangeHook); Undo and Redo replay a
// change whole, saved, followed and told as any change.
template <class Format, class Entry> class RecordLogPage : public LogPage {
public:
    using File = RecordFile<Format>;
    using Record = typename Format::Record;
    using Collection = std::vector<Record>;
    using Change = LogChange<Record>;

    const Collection& records() const { return log_.records(); }
    void setChangeHook(typename KeptLog<File>::ChangeHook hook) {
        log_.setChangeHook(std::move(hook));
    }

    std::u16string unsavedFile() const override { return log_.unsavedFile(); }

protected:
    RecordLogPage(const DialogTemplate& page, const LogControls& controls,
                  const LogDescription<Record>& description, File file, QWidget* parent)
        : LogPage(page, parent), controls_(controls), log_(description, std::move(file)) {}

    // The hooks, each doing nothing unless the page says otherwise.
    // Binds the page's own controls and sets their texts, before the load.
    virtual void OnInitLog() {}
    // Whether the list shows a record.
    virtual bool shows(const Record&) const { return true; }
    // Orders the log once it is read.
    virtual void sortLoaded() {}
    // Orders the whole log after an import, and after a change that was not placed.
    virtual void arrange() {}
    // Makes a change of the listed log, telling sink each step: an Add (at
    // empty, record given), an Edit (both given) or a Delete (no record).
    // False when the change cannot be placed: it is then made at the end of
    // the log (an edited record taken out first), and the whole log arranged
    // and listed again. By default an added record goes after the last and
    // an edited one stays where it stands.
    virtual bool placeChange(std::optional<std::size_t> at, std::optional<Record>& record,
                             const LogStepSink<Record>& sink);
    // Shows what stands beside the list, after each fill and change.
    virtual void showBesideList() {}
    // Before and after a change, its save included; an undo or redo too.
    virtual void beforeChange(const Change&) {}
    virtual void afterChange(const Change&) {}
    // After an undo or redo made the log what it was at another time, at its
    // places, before the list shows it.
    virtual void replayed() {}
    // The print-out of the rows shown, with their texts as the list shows them.
    virtual PrintLayout printLayout(std::size_t rows, const RuledCellText& cell,
                                    PrintDevice& device);

    KeptLog<File>& log() { return log_; }
    const KeptLog<File>& log() const { return log_; }
    ReportList& list() const { return *itemAs<ReportList>(controls_.list); }
    // Lists the records that pass the filter, in log order.
    void fill();
    // Whether the list shows the log: not before the first fill.
    bool listed() const { return listed_; }

    void OnInitDialog() override;
    bool SaveLog() override { return log_.Save(this); }
    void OnAdd() override;
    void OnEdit() override;
    void OnDelete() override;
    void OnPrint() override;
    void OnExport() override;
    void OnImport() override;
    void OnUndo() override;
    void OnRedo() override;

private:
    // The record at the list's selection mark, or nothing.
    std::optional<std::size_t> markedRecord() const;
    // Runs the entry dialog over record; true on OK.
    bool enter(Record& record);
    void change(std::optional<std::size_t> at, std::optional<Record> record);
    // Shows, saves and tells a change made on the whole log: orders it,
    // lists it again, and keeps how it went from before.
    void changedWhole(Change& described, const Collection& before);
    // Shows, saves and tells what a change has made; the list follows it.
    void finishChange(Change described);
    void replay(std::optional<typename KeptLog<File>::Replayed> made);
    // Undo and Redo can be pressed while there is something to replay.
    void showUndoState();
    // Makes one step of a change and moves the list's rows with it.
    void followStep(const LogStep<Record>& step, const std::function<void()>& apply);

    LogControls controls_;
    KeptLog<File> log_;
    bool listed_ = false;
    // The index in the log of the record each list row shows, ascending.
    std::vector<std::size_t> shown_;
};

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnInitDialog() {
    bindLogCommands(controls_);
    showUndoState();
    OnInitLog();
    ShowLogColumns(*this, controls_.list, log_.table());
    const FileLoadResult loaded = log_.Load();
    if (loaded.loaded) {
        sortLoaded();
        fill();
    } else {
        // What was read before a damage shows with the next change, which
        // also keeps the damaged file before it saves.
        ReportLoad(loaded);
        showBesideList();
    }
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::fill() {
    listed_ = true;
    const Collection& all = log_.records();
    shown_.clear();
    shown_.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (shows(all[i])) {
            shown_.push_back(i);
        }
    }
    // Texts are made for the rows on screen only; every change of the log is
    // followed by a new fill or tells the list the rows it changed.
    list().setRowSource(static_cast<int>(shown_.size()), [this](int row, int column) {
        const std::size_t index = shown_[static_cast<std::size_t>(row)];
        return index < log_.records().size() && column >= 0
                   ? ColumnText(log_.table(), log_.records()[index],
                                static_cast<std::size_t>(column))
                   : std::u16string();
    });
    showBesideList();
}

template <class Format, class Entry>
std::optional<std::size_t> RecordLogPage<Format, Entry>::markedRecord() const {
    // The list counts only a row shown selected, and a refill selects none.
    const int mark = list().selectionMark();
    if (mark < 0 || static_cast<std::size_t>(mark) >= shown_.size()) {
        return std::nullopt;
    }
    return shown_[static_cast<std::size_t>(mark)];
}

template <class Format, class Entry> bool RecordLogPage<Format, Entry>::enter(Record& record) {
    Entry dialog(&record);
    return dialog.DoModal(this) == IDOK;
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnAdd() {
    Record record;
    if (enter(record)) {
        change(std::nullopt, std::move(record));
    }
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnEdit() {
    const std::optional<std::size_t> at = markedRecord();
    if (!at) {
        return;
    }
    Record record = log_.records()[*at];
    if (enter(record)) {
        change(at, std::move(record));
    }
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnDelete() {
    if (const std::optional<std::size_t> at = markedRecord()) {
        change(at, std::nullopt);
    }
}

template <class Format, class Entry>
void RecordLogPage<Format, Entry>::change(std::optional<std::size_t> at,
                                          std::optional<Record> record) {
    Collection& all = log_.records();
    Change described;
    described.kind = !at ? Change::Kind::Add : (record ? Change::Kind::Edit : Change::Kind::Delete);
    if (at) {
        described.position = *at;
        described.before.push_back(all[*at]);
    }
    if (record) {
        described.after.push_back(*record);
    }
    beforeChange(described);
    // Each step is kept as it is made, for an undo to take back.
    const auto sink = [this, &described](const LogStep<Record>& step,
                                         const std::function<void()>& apply) {
        using Kind = typename LogStep<Record>::Kind;
        LogSplice<Record> splice{step.position, {}, {}};
        if (step.kind != Kind::Insert) {
            splice.taken.push_back(*step.record);
        }
        followStep(step, apply);
        if (step.kind != Kind::Remove) {
            splice.put.push_back(log_.records()[step.position]);
        }
        described.splices.push_back(std::move(splice));
    };
    if (listed_ && placeChange(at, record, sink)) {
        // As after a fill: no row stays selected for the next Edit or Delete.
        list().clearSelectionMark();
        showBesideList();
        finishChange(std::move(described));
        return;
    }
    const Collection before = all;
    if (at) {
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(*at));
    }
    if (record) {
        // The changed entry goes to the end, so among equal keys it sorts last.
        all.push_back(std::move(*record));
    }
    changedWhole(described, before);
}

template <class Format, class Entry>
void RecordLogPage<Format, Entry>::changedWhole(Change& described, const Collection& before) {
    arrange();
    fill();
    described.splices = {SpliceBetween(before, log_.records())};
    finishChange(std::move(described));
}

template <class Format, class Entry>
void RecordLogPage<Format, Entry>::finishChange(Change described) {
    SaveLog();
    afterChange(described);
    log_.tell(std::move(described));
    showUndoState();
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnUndo() {
    replay(log_.undo([this](const Change& described) { beforeChange(described); }));
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnRedo() {
    replay(log_.redo([this](const Change& described) { beforeChange(described); }));
}

template <class Format, class Entry>
void RecordLogPage<Format, Entry>::replay(std::optional<typename KeptLog<File>::Replayed> made) {
    if (!made) {
        return;
    }
    if (made->inPlace) {
        replayed();
    } else {
        arrange();
    }
    fill();
    finishChange(std::move(made->change));
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::showUndoState() {
    for (const auto& [id, can] :
         {std::pair(controls_.undo, log_.canUndo()), std::pair(controls_.redo, log_.canRedo())}) {
        if (QWidget* button = id >= 0 ? item(id) : nullptr) {
            button->setEnabled(can);
        }
    }
}

template <class Format, class Entry>
bool RecordLogPage<Format, Entry>::placeChange(std::optional<std::size_t> at,
                                               std::optional<Record>& record,
                                               const LogStepSink<Record>& sink) {
    Collection& all = log_.records();
    using Kind = typename LogStep<Record>::Kind;
    if (!at) {
        sink({Kind::Insert, all.size(), &*record}, [&] { all.push_back(std::move(*record)); });
    } else if (record) {
        sink({Kind::Change, *at, &all[*at]}, [&] { all[*at] = std::move(*record); });
    } else {
        sink({Kind::Remove, *at, &all[*at]},
             [&] { all.erase(all.begin() + static_cast<std::ptrdiff_t>(*at)); });
    }
    return true;
}

template <class Format, class Entry>
void RecordLogPage<Format, Entry>::followStep(const LogStep<Record>& step,
                                              const std::function<void()>& apply) {
    using Kind = typename LogStep<Record>::Kind;
    ReportList& rows = list();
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
    case Kind::Remove:
        if (!isShown) {
            apply();
            shift(row, -1);
            return;
        }
        rows.removeSourceRows(static_cast<int>(row), 1, [&] {
            apply();
            shown_.erase(shown_.begin() + row);
            shift(row, -1);
        });
        return;
    case Kind::Insert:
        if (!shows(*step.record)) {
            apply();
            shift(row, 1);
            return;
        }
        rows.insertSourceRows(static_cast<int>(row), 1, [&] {
            apply();
            shift(row, 1);
            shown_.insert(shown_.begin() + row, step.position);
        });
        return;
    case Kind::Change:
        apply();
        if (isShown) {
            rows.sourceRowsChanged(static_cast<int>(row), static_cast<int>(row));
        }
        return;
    }
}

template <class Format, class Entry>
PrintLayout RecordLogPage<Format, Entry>::printLayout(std::size_t rows, const RuledCellText& cell,
                                                      PrintDevice&) {
    return RuledTablePrintout(PrintTable(log_.table()), rows, cell);
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnPrint() {
    const ReportList& shown = list();
    const int rows = shown.rowCountShown();
    PrintSteps steps;
    steps.check = [this, rows] { return HasItemsToPrint(rows); };
    // The rows print as the list shows them: filtered, in its order, the same texts.
    RunPrintJob(
        this, log_.table().printName,
        [&](PrintDevice& device) {
            const ReportListModel& cells = shown.model();
            return printLayout(
                static_cast<std::size_t>(rows),
                [&cells](std::size_t row, std::size_t column) {
                    return cells.text(static_cast<int>(row), static_cast<int>(column));
                },
                device);
        },
        steps);
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnExport() {
    // The rows go out as the list shows them: through the filter, in log order.
    log_.Export(this, LogCsv<Record>(log_.table(), log_.records(),
                                     [this](const Record& record) { return shows(record); }));
}

template <class Format, class Entry> void RecordLogPage<Format, Entry>::OnImport() {
    // As an Add would: appended, then ordered, listed, saved and told.
    const std::size_t before = log_.records().size();
    log_.Import(this, [this, before] {
        Change described;
        described.kind = Change::Kind::Import;
        described.position = before;
        described.after.assign(log_.records().begin() + static_cast<std::ptrdiff_t>(before),
                               log_.records().end());
        const Collection old(log_.records().begin(),
                             log_.records().begin() + static_cast<std::ptrdiff_t>(before));
        changedWhole(described, old);
    });
}

} // namespace tallivant::common
