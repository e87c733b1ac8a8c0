/*
 * Builds once the pop-up window of the pay-off schedule: a single-selection report list above a
 * row of Print, Export and Close buttons, with kScheduleCaption as its caption.
 */
#include "calculators/PayoffScheduleTemplate.h"

#include "calculators/logic/PayoffScheduleTable.h"
#include "platform/logic/ControlRows.h"

namespace tallivant::calculators {

using namespace ControlFlag;

const DialogTemplate& PayoffScheduleTemplate() {
    // The list spans x 7 to 293, the same right edge as the Close button (233 + 60 = 293).
    static const DialogTemplate dialog{
        200,
        300,
        230,
        std::u16string(kScheduleCaption),
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Report(PayoffScheduleId::Months, {7, 7, 286, 190},
                         TabStop | Border | SingleSelection | ShowSelectionAlways),
            Rows::Button(PayoffScheduleId::Print, u"Print...", {7, 206, 60, 18}),
            Rows::Button(PayoffScheduleId::Export, u"Export...", {72, 206, 60, 18}),
            Rows::Button(PayoffScheduleId::Close, u"Close", {233, 206, 60, 18}),
        },
    };
    return dialog;
}

} // namespace tallivant::calculators
