/*
 * Describes, in dialog units, the debt plan window's controls and where each sits, built once and
 * then handed out as one shared template. MakeTemplate starts with the top row: an instruction
 * line, the budget and first-month boxes, Compute and a status line. AddStrategy then adds the
 * three strategy boxes side by side, and the rest is appended below them. DebtPlanTemplate keeps
 * the result in a function-local static, so every caller gets the same object.
 */
#include "plan/DebtPlanTemplate.h"

#include "plan/logic/PlanReport.h"

namespace tallivant::plan {

using namespace ControlFlag;

namespace {
// A strategy's box: its list and the three lines under it.
void AddStrategy(std::vector<ControlTemplate>& rows, int x, int group, std::u16string title,
                 int list, int finish, int interest, int saved) {
    // The group spans y 110 to 232. Its inner controls are indented 6 with width 193, leaving 6 on
    // each side of the 205-wide box. They stack as list 122–164, finish 167–185, interest 186–195
    // and saved 197–229, all above the group's bottom edge.
    rows.push_back(Rows::Group(group, std::move(title), {x, 110, 205, 122}));
    rows.push_back(Rows::Report(list, {x + 6, 122, 193, 42}, Border | TabStop | SingleSelection));
    rows.push_back(Rows::Text(finish, u"", {x + 6, 167, 193, 18}));
    // The interest line is 9 high and does not wrap, so it shows one line of text.
    rows.push_back(Rows::Text(interest, u"", {x + 6, 186, 193, 9}, NoWordWrap));
    rows.push_back(Rows::Text(saved, u"", {x + 6, 197, 193, 32}));
}

// The rectangles are laid out so that right edges meet at x 633, the same edge the top instruction
// line reaches (7 + 626).
DialogTemplate MakeTemplate() {
    DialogTemplate dialog{
        210,
        640,
        506,
        std::u16string(kPlanCaption),
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Label(
                u"Type each creditor's yearly interest rate, minimum monthly payment and, if "
                u"you like, a priority for Your order into the table (F2 or typing edits a "
                u"cell).",
                {7, 5, 626, 10}, NoWordWrap),
            Rows::Text(DebtPlanId::BudgetLabel, u"Monthly budget:", {7, 93, 56, 12},
                       CenterVertically),
            Rows::Edit(DebtPlanId::Budget, {64, 92, 60, 14},
                       Border | TabStop | AutoHScroll | EditRight),
            Rows::Text(DebtPlanId::FirstMonthLabel, u"First month:", {132, 93, 44, 12},
                       CenterVertically),
            Rows::Edit(DebtPlanId::FirstMonth, {178, 92, 58, 14}, Border | TabStop | AutoHScroll),
            Rows::Button(DebtPlanId::Compute, u"Compute", {244, 91, 60, 16}),
            Rows::Text(DebtPlanId::Status, u"", {310, 89, 323, 20}),
        },
    };
    // The three boxes start at x 7, 217 and 428. With width 205 they end at 212, 422 and 633,
    // leaving gaps of 5 and 6 and closing on the shared right edge.
    AddStrategy(dialog.controls, 7, DebtPlanId::AvalancheGroup, u"Avalanche: highest rate first",
                DebtPlanId::AvalancheList, DebtPlanId::AvalancheFinish,
                DebtPlanId::AvalancheInterest, DebtPlanId::AvalancheSaved);
    AddStrategy(dialog.controls, 217, DebtPlanId::SnowballGroup, u"Snowball: smallest amount first",
                DebtPlanId::SnowballList, DebtPlanId::SnowballFinish, DebtPlanId::SnowballInterest,
                DebtPlanId::SnowballSaved);
    AddStrategy(dialog.controls, 428, DebtPlanId::YourOrderGroup,
                u"Your order: by priority, lowest first", DebtPlanId::YourOrderList,
                DebtPlanId::YourOrderFinish, DebtPlanId::YourOrderInterest,
                DebtPlanId::YourOrderSaved);
    // This row starts at y 238, just below the strategy groups' bottom of 232. Comparison items
    // take the left column from x 7, and extras items take the right column from x 316.
    dialog.controls.push_back(Rows::Text(DebtPlanId::ComparisonLabel,
                                         u"The strategies side by side:", {7, 238, 300, 10}));
    dialog.controls.push_back(Rows::Text(
        DebtPlanId::ExtrasLabel, u"Extra payments, on top of the budget:", {316, 238, 230, 10}));
    dialog.controls.push_back(
        Rows::Button(DebtPlanId::AddExtra, u"Add Payment", {552, 250, 81, 16}));
    dialog.controls.push_back(
        Rows::Button(DebtPlanId::RemoveExtra, u"Remove Payment", {552, 270, 81, 16}));
    dialog.controls.push_back(
        Rows::Text(DebtPlanId::StrategyLabel, u"Strategy:", {7, 313, 32, 12}, CenterVertically));
    dialog.controls.push_back(
        Rows::DropDown(DebtPlanId::Strategy, {40, 311, 80, 60}, TabStop | VScroll));
    dialog.controls.push_back(Rows::Text(DebtPlanId::DebtFreeByLabel, u"Debt-free by:",
                                         {128, 313, 46, 12}, CenterVertically));
    dialog.controls.push_back(
        Rows::Edit(DebtPlanId::DebtFreeBy, {176, 311, 56, 14}, Border | TabStop | AutoHScroll));
    dialog.controls.push_back(
        Rows::Button(DebtPlanId::FindBudget, u"Find budget", {236, 310, 71, 16}));
    dialog.controls.push_back(Rows::Text(DebtPlanId::ExtrasEffect, u"", {316, 312, 317, 18}));
    // The target text ends at x 566 (316 + 250), which leaves room for Use Budget at 570–633 on
    // the same row.
    dialog.controls.push_back(Rows::Text(DebtPlanId::TargetText, u"", {316, 332, 250, 26}));
    dialog.controls.push_back(
        Rows::Button(DebtPlanId::UseBudget, u"Use Budget", {570, 332, 63, 16}));
    dialog.controls.push_back(Rows::Text(DebtPlanId::PromoWarning, u"", {7, 330, 300, 26}));
    // The bottom button row sits at y 486 with height 18, so it ends at 504.
    dialog.controls.push_back(Rows::Button(DebtPlanId::Print, u"Print...", {7, 486, 60, 18}));
    dialog.controls.push_back(Rows::Button(DebtPlanId::Export, u"Export...", {72, 486, 60, 18}));
    dialog.controls.push_back(
        Rows::Button(DebtPlanId::PrintSchedule, u"Print Schedule...", {316, 486, 76, 18}));
    dialog.controls.push_back(
        Rows::Button(DebtPlanId::ExportSchedule, u"Export Schedule...", {397, 486, 80, 18}));
    dialog.controls.push_back(
        Rows::Button(DebtPlanId::ExportCalendar, u"Export Calendar...", {482, 486, 80, 18}));
    dialog.controls.push_back(Rows::Button(DebtPlanId::Close, u"Close", {573, 486, 60, 18}));
    return dialog;
}
} // namespace

const DialogTemplate& DebtPlanTemplate() {
    // A function-local static is initialized once, on first use and thread-safely. The returned
    // reference stays valid for the rest of the program.
    static const DialogTemplate dialog = MakeTemplate();
    return dialog;
}

} // namespace tallivant::plan
