#include "progress/ProgressTemplate.h"

#include "platform/logic/ControlRows.h"
#include "progress/logic/ProgressChart.h"

namespace tallivant::progress {

using namespace ControlFlag;

const DialogTemplate& ProgressTemplate() {
    // The places only matter until the window's layout takes over, which
    // lets the window be resized with its chart following.
    static const DialogTemplate dialog{
        240,
        400,
        270,
        std::u16string(kProgressCaption),
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Text(ProgressId::Chart, u"", {7, 7, 386, 200}, AlignCenter),
            Rows::Text(ProgressId::PaidOff, u"", {7, 226, 386, 12}),
            Rows::Button(ProgressId::SaveImage, u"Save Image...", {7, 246, 60, 18}),
            Rows::Button(ProgressId::Print, u"Print...", {72, 246, 60, 18}),
            Rows::Button(ProgressId::Close, u"Close", {333, 246, 60, 18}),
        },
    };
    return dialog;
}

} // namespace tallivant::progress
