#pragma once

#include "common/logic/LogChange.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tallivant::common {

// The changes of one log that can be undone and redone, for as long as the
// program runs. It hears every change as the log's change hook does: a new
// change can be undone and drops what could be redone; an undo or redo moves
// its change from one list to the other.
//
// A change is replayed at its places while the log keeps the order it had
// when the change was made. A window that orders the log anew outside a
// change (a sort by another column) says so with reordered(); a change made
// before is then replayed by its records instead (ReplayByRecords), and the
// log is ordered again as after any change that could not be placed.
template <class Record> class LogHistory {
public:
    using Change = LogChange<Record>;

    // An undo or redo to make: the change as it is told, its splices those
    // to make now; inPlace false when the log was ordered anew since.
    struct Replay {
        Change change;
        bool inPlace = true;
    };

    void heard(Change change) {
        if (change.replay != Change::Replay::None) {
            return;
        }
        undo_.push_back({std::move(change), order_});
        redo_.clear();
    }
    void reordered() { ++order_; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // The undo of the latest change not undone, which becomes the first to redo.
    std::optional<Replay> undo() {
        if (undo_.empty()) {
            return std::nullopt;
        }
        Kept kept = std::move(undo_.back());
        undo_.pop_back();
        Replay replay{Undone(kept.change), kept.order == order_};
        redo_.push_back(std::move(kept));
        return replay;
    }
    std::optional<Replay> redo() {
        if (redo_.empty()) {
            return std::nullopt;
        }
        Kept kept = std::move(redo_.back());
        redo_.pop_back();
        Replay replay{kept.change, kept.order == order_};
        replay.change.replay = Change::Replay::Redo;
        undo_.push_back(std::move(kept));
        return replay;
    }

private:
    struct Kept {
        Change change;
        // The order of the log the change's places count in.
        std::size_t order = 0;
    };

    static Change Undone(const Change& done) {
        using Kind = typename Change::Kind;
        Change undone;
        undone.replay = Change::Replay::Undo;
        undone.kind = done.kind == Kind::Edit     ? Kind::Edit
                      : done.kind == Kind::Delete ? Kind::Add
                                                  : Kind::Delete;
        undone.position = done.position;
        undone.before = done.after;
        undone.after = done.before;
        undone.splices = InverseSplices(done.splices);
        return undone;
    }

    std::vector<Kept> undo_;
    std::vector<Kept> redo_;
    std::size_t order_ = 0;
};

} // namespace tallivant::common
