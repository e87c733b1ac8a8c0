#include "utilization/UtilizationTemplate.h"

#include "platform/logic/ControlRows.h"
#include "utilization/logic/Utilization.h"

namespace tallivant::utilization {

using namespace ControlFlag;

const DialogTemplate& UtilizationTemplate() {
    // The places only matter until the window's layout takes over, which
    // lets the window be resized with its table following.
    static const DialogTemplate dialog{
        230,
        360,
        240,
        std::u16string(kUtilizationCaption),
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Text(UtilizationId::Overall, u"", {7, 140, 346, 20}),
            Rows::Text(UtilizationId::Advice, u"", {7, 162, 346, 50}),
            Rows::Button(UtilizationId::Print, u"Print...", {7, 216, 60, 18}),
            Rows::Button(UtilizationId::Export, u"Export...", {72, 216, 60, 18}),
            Rows::Button(UtilizationId::Close, u"Close", {293, 216, 60, 18}),
        },
    };
    return dialog;
}

} // namespace tallivant::utilization
