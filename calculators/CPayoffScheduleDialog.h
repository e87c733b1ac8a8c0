#pragma once

#include "calculators/logic/DebtPayoffCalculator.h"
#include "core/Namespaces.h"
#include "platform/Dialog.h"

namespace tallivant::calculators {

// Every month of the pay-off the debt page computed, with totals: a list to
// read, print or export.
class CPayoffScheduleDialog : public Dialog {
    Q_OBJECT
public:
    explicit CPayoffScheduleDialog(PayoffSchedule schedule);

protected:
    void OnInitDialog() override;

private:
    void OnPrint();
    void OnExport();

    PayoffSchedule schedule_;
};

} // namespace tallivant::calculators
