/*
 * Describes the loan page's dialog as a fixed list of controls: four group boxes in two columns
 * hold eight labelled inputs, a lower box holds two read-only results and Compute, and Back,
 * Print... and Reset sit along the bottom. Each entry gives kind, id, text, x, y, width, height,
 * style flags and an image name, which is empty here. Controls with -1 have no id of their own.
 * The group boxes are 130 wide at x 20 and 170 and 50 high at y 45 and 100, so every input ends
 * inside its box, for example 100+40=140 within 20+130=150.
 */
#include "res/templates/Templates.h"

using namespace ControlFlag;

namespace {
// Labels are right-aligned so their text ends next to the input they name: a label at x 25 and 60
// wide ends at 85, and its input starts at 100.
constexpr std::uint32_t kLabel = AlignRight | CenterVertically;
// Without automatic scrolling an input takes only as much as it shows.
constexpr std::uint32_t kInput = Border | TabStop;
// Results get no TabStop, so tabbing passes over them, and ReadOnly keeps typing out; AutoHScroll
// lets text longer than the 40-wide box scroll sideways.
constexpr std::uint32_t kResult = Border | ReadOnly | AutoHScroll;
} // namespace

const DialogTemplate& Template146() {
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid; the number passed is the same as the function's.
    static const DialogTemplate dialog = ChildPageTemplate(
        146,
        {
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::GroupBox, -1, u"Monthly Income", 20, 45, 130, 50, 0, u""},
            {ControlKind::GroupBox, -1, u"Other Monthly Expenses", 170, 45, 130, 50, 0, u""},
            {ControlKind::GroupBox, -1, u"Monthly Housing Expenses", 20, 100, 130, 50, 0, u""},
            {ControlKind::GroupBox, -1, u"Loan Term and Interest Rate", 170, 100, 130, 50, 0, u""},
            {ControlKind::StaticText, -1, u"Salary / Wages", 25, 60, 60, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Other Income", 25, 75, 60, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Property Taxes", 25, 115, 60, 12, kLabel, u""},
            {ControlKind::GroupBox, -1, u"", 85, 155, 140, 60, 0, u""},
            {ControlKind::StaticText, -1, u"Hazard Insurance", 25, 130, 60, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Auto Payment", 175, 60, 60, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Credit Cards and Other Payments", 175, 75, 60, 16,
             AlignRight, u""},
            {ControlKind::StaticText, -1, u"Loan Term (Yrs)", 175, 115, 60, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Interest Rate (%)", 175, 130, 60, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Max. Payment", 95, 165, 60, 12, kLabel, u""},
            // Widened to the left, right edge kept, so that the whole text fits
            // the dialog font.
            {ControlKind::StaticText, -1, u"Max. Loan Amount", 94, 180, 62, 12, kLabel, u""},
            {ControlKind::Edit, 1031, u"", 100, 60, 40, 12, kInput, u""},
            {ControlKind::Edit, 1032, u"", 100, 75, 40, 12, kInput, u""},
            {ControlKind::Edit, 1033, u"", 100, 115, 40, 12, kInput, u""},
            {ControlKind::Edit, 1034, u"", 100, 130, 40, 12, kInput, u""},
            {ControlKind::Edit, 1035, u"", 250, 60, 40, 12, kInput, u""},
            {ControlKind::Edit, 1036, u"", 250, 75, 40, 12, kInput, u""},
            {ControlKind::Edit, 1037, u"", 250, 115, 40, 12, kInput, u""},
            {ControlKind::Edit, 1038, u"", 250, 130, 40, 12, kInput, u""},
            {ControlKind::Edit, 1039, u"", 170, 165, 40, 12, kResult, u""},
            {ControlKind::Edit, 1040, u"", 170, 180, 40, 12, kResult, u""},
            {ControlKind::PushButton, 1001, u"Compute", 130, 195, 50, 15, TabStop, u""},
            {ControlKind::StaticText, 1041, u"Static", 30, 0, 260, 45, AlignCenter, u""},
            {ControlKind::PushButton, 1002, u"Print...", 50, 220, 60, 20, TabStop, u""},
            {ControlKind::PushButton, 1003, u"Reset", 150, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
