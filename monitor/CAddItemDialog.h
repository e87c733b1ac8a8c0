#pragma once

#include "core/Namespaces.h"
#include "platform/Dialog.h"

#include <cstdint>

namespace tallivant::monitor {

struct ScoreRecord;

// The score entry dialog, for a new reading and for a change to one: it shows
// the record it is given and, on OK with a score from 300 to 900, writes what
// the user typed back into it. It does not know which of the two it serves.
class CAddItemDialog : public Dialog {
    Q_OBJECT
public:
    // record is shown and filled; it must outlive the dialog.
    explicit CAddItemDialog(ScoreRecord* record, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    ScoreRecord* record_;
    std::int32_t scoreValue_ = 0;
};

} // namespace tallivant::monitor
