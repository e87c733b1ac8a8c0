#include "res/templates/Templates.h"

using namespace ControlFlag;

namespace {
constexpr std::uint32_t kLabel = AlignRight | CenterVertically;
// Without automatic scrolling an input takes only as much as it shows.
constexpr std::uint32_t kInput = Border | TabStop;
constexpr std::uint32_t kResult = Border | ReadOnly | AutoHScroll;
} // namespace

const DialogTemplate& Template139() {
    static const DialogTemplate dialog = ChildPageTemplate(
        139,
        {
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::GroupBox, -1, u"", 20, 75, 130, 110, 0, u""},
            {ControlKind::StaticText, -1, u"Monthly Payment:", 25, 90, 65, 12, kLabel, u""},
            // Widened to the left, right edge kept, so that the whole text fits
            // the dialog font.
            {ControlKind::StaticText, -1, u"Interest Percentage:", 23, 115, 67, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Remained Prin Bal:", 25, 140, 65, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Type of Payment:", 25, 165, 65, 12, kLabel, u""},
            {ControlKind::Edit, 1027, u"", 95, 90, 35, 12, kInput, u""},
            {ControlKind::Edit, 1028, u"", 95, 115, 35, 12, kInput, u""},
            {ControlKind::Edit, 1029, u"", 95, 140, 35, 12, kInput, u""},
            {ControlKind::DropDownList, 1011, u"", 95, 165, 50, 12, TabStop | VScroll, u""},
            {ControlKind::GroupBox, -1, u"", 170, 75, 135, 90, 0, u""},
            // Widened to the left, right edge kept, so that the whole text fits
            // the dialog font.
            {ControlKind::StaticText, -1, u"Interest Paid per Month:", 172, 90, 78, 12, kLabel,
             u""},
            {ControlKind::StaticText, -1, u"Months Left:", 175, 115, 75, 12, AlignRight, u""},
            {ControlKind::Edit, 1030, u"", 255, 90, 40, 12, kResult, u""},
            {ControlKind::Edit, 1031, u"", 255, 115, 40, 12, kResult, u""},
            {ControlKind::PushButton, 1001, u"Compute", 215, 140, 50, 15, TabStop, u""},
            {ControlKind::StaticText, 1041, u"Static", 45, 15, 240, 50, AlignCenter, u""},
            {ControlKind::PushButton, 1002, u"Print...", 50, 220, 60, 20, TabStop, u""},
            {ControlKind::PushButton, 1003, u"Reset", 150, 220, 60, 20, TabStop, u""},
        },
        u"Microsoft Sans Serif");
    return dialog;
}
