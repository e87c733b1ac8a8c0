#pragma once

#include "core/Namespaces.h"
#include "platform/Dialog.h"

#include "common/logic/CreditorRecord.h"

namespace tallivant::creditors {

// The small modal dialog in which one creditor is typed or changed, for Add
// and Edit alike. OK writes the four fields into the record it was given;
// Cancel leaves that record as it was.
class CAddCreditorDialog : public Dialog {
    Q_OBJECT
public:
    // record: shown when the dialog opens and filled on OK; not owned.
    explicit CAddCreditorDialog(CreditorRecord* record, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CreditorRecord* record_;
};

} // namespace tallivant::creditors
