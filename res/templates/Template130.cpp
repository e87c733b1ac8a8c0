/*
 * Lays out page 130, where each count of late payments for real estate and other loans, and each
 * kind of judgement or collection, is picked from a drop-down list beside its label. Below these
 * are a read-only credit grade field in an unnamed frame, a bordered text control, a grade scale
 * picture, and Print, Reset and Back buttons along the bottom.
 */
#include "res/templates/Templates.h"

using namespace ControlFlag;

namespace {
// Lists take the Tab key and scroll vertically.
constexpr std::uint32_t kList = TabStop | VScroll;
// Labels centre their text within their 12-unit height.
constexpr std::uint32_t kLabel = CenterVertically;
} // namespace

const DialogTemplate& Template130() {
    // Labels and frames share the id -1 and cannot be told apart by id, so rows pair a list with a
    // label by position. Real estate lists 1007, 1011, 1012 and 1013 sit at y 15, 30, 45 and 60,
    // and other loans 1008, 1014, 1015 and 1016 at y 95 to 140, each beside its label. Lists 1017
    // to 1022 follow the judgement labels in order, from foreclosure to tax liens. Listing order
    // does not follow screen order: the other-loan labels all come before their lists.
    static const DialogTemplate dialog = ChildPageTemplate(
        130,
        {
            {ControlKind::PushButton, 1006, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::GroupBox, -1, u"Real Estate Loans", 10, 2, 130, 75, 0, u""},
            {ControlKind::DropDownList, 1007, u"", 80, 15, 50, 17, kList, u""},
            {ControlKind::StaticText, -1, u"30 Days Late", 25, 15, 50, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"60 Days Late", 25, 30, 50, 12, kLabel, u""},
            {ControlKind::DropDownList, 1011, u"", 80, 30, 50, 14, kList, u""},
            {ControlKind::StaticText, -1, u"90 Days Late", 25, 45, 50, 12, kLabel, u""},
            {ControlKind::DropDownList, 1012, u"", 80, 45, 50, 13, kList, u""},
            {ControlKind::StaticText, -1, u"90+ Days Late", 25, 60, 50, 12, kLabel, u""},
            {ControlKind::DropDownList, 1013, u"", 80, 60, 50, 12, kList, u""},
            {ControlKind::GroupBox, -1, u"Other Loans", 10, 85, 130, 75, 0, u""},
            {ControlKind::StaticText, -1, u"30 Days Late", 25, 95, 50, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"60 Days Late", 25, 110, 50, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"90 Days Late", 25, 125, 50, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"90+ Days Late", 25, 140, 50, 12, kLabel, u""},
            {ControlKind::DropDownList, 1008, u"", 80, 95, 50, 17, kList, u""},
            {ControlKind::DropDownList, 1014, u"", 80, 110, 50, 14, kList, u""},
            {ControlKind::DropDownList, 1015, u"", 80, 125, 50, 13, kList, u""},
            {ControlKind::DropDownList, 1016, u"", 80, 140, 50, 12, kList, u""},
            {ControlKind::GroupBox, -1, u"Judgements Collections", 170, 2, 140, 105, 0, u""},
            // Wider than drawn at first (clear of the combo box beside it) so
            // that the whole text fits the dialog font.
            {ControlKind::StaticText, -1, u"Real Estate Foreclosure", 175, 12, 79, 12, kLabel, u""},
            {ControlKind::DropDownList, 1017, u"", 255, 12, 50, 13, kList, u""},
            {ControlKind::StaticText, -1, u"Creditor Judgements", 175, 27, 75, 12, kLabel, u""},
            {ControlKind::DropDownList, 1018, u"", 255, 27, 50, 14, kList, u""},
            {ControlKind::StaticText, -1, u"Creditor Chargeoffs", 175, 42, 75, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Personal Bankruptcy", 175, 57, 75, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Collections", 175, 72, 75, 12, kLabel, u""},
            {ControlKind::StaticText, -1, u"Tax Liens", 175, 87, 75, 12, kLabel, u""},
            {ControlKind::DropDownList, 1019, u"", 255, 42, 50, 14, kList, u""},
            {ControlKind::DropDownList, 1020, u"", 255, 57, 50, 14, kList, u""},
            {ControlKind::DropDownList, 1021, u"", 255, 72, 50, 14, kList, u""},
            {ControlKind::DropDownList, 1022, u"", 255, 87, 50, 14, kList, u""},
            {ControlKind::StaticText, -1, u"Credit Grade:", 200, 117, 45, 12, kLabel, u""},
            {ControlKind::Edit, 1023, u"", 250, 115, 30, 16,
             ReadOnly | Border | AutoHScroll | TabStop, u""},
            {ControlKind::GroupBox, -1, u"", 185, 107, 106, 28, 0, u""},
            {ControlKind::StaticText, 1042, u"", 20, 175, 236, 40, AlignCenter | Border, u""},
            {ControlKind::Picture, -1, u"", 148, 148, 160, 24, 0, u"grade_scale"},
            {ControlKind::PushButton, 1000, u"Print...", 50, 220, 60, 20, TabStop, u""},
            {ControlKind::StaticText, -1, u"Credit Rating System", 153, 138, 164, 10,
             AlignCenter | CenterVertically, u""},
            {ControlKind::PushButton, 1001, u"Reset", 150, 220, 60, 20, TabStop, u""},
        },
        u"MS Shell Dlg");
    return dialog;
}
