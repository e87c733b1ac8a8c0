/*
 * Builds the debt plan window's layout once: an instruction line, the monthly budget box with
 * Compute and a status text, two strategy boxes side by side, and Print, Export and Close along
 * the bottom. MakeTemplate sets out the fixed controls, AddStrategy appends each box with the ids
 * it is given, and DebtPlanTemplate keeps the result in a function-local static.
 */
#include "creditors/DebtPlanTemplate.h"

#include "creditors/logic/PlanReport.h"

using namespace ControlFlag;
using namespace Rows;

namespace {
// A strategy's box: its list and the three lines under it.
void AddStrategy(std::vector<ControlTemplate>& rows, int x, std::u16string title, int list,
                 int finish, int interest, int saved) {
    // The list and texts sit 6 in from the box's edge; the last text is twice as tall and may
    // wrap, unlike the two lines above it.
    rows.push_back(Rows::Group(std::move(title), {x, 110, 227, 110}));
    rows.push_back(Report(list, {x + 6, 122, 215, 46}, Border | TabStop | SingleSelection));
    rows.push_back(Text(finish, u"", {x + 6, 172, 215, 10}, NoWordWrap));
    rows.push_back(Text(interest, u"", {x + 6, 183, 215, 10}, NoWordWrap));
    rows.push_back(Text(saved, u"", {x + 6, 194, 215, 20}));
}

DialogTemplate MakeTemplate() {
    DialogTemplate dialog{
        210,
        470,
        379,
        std::u16string(kPlanCaption),
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Label(u"Type each creditor's yearly interest rate and minimum monthly payment into "
                  u"the table (F2 or typing edits a cell).",
                  {7, 5, 456, 10}, NoWordWrap),
            Label(u"Monthly budget:", {7, 93, 56, 12}, CenterVertically),
            Edit(DebtPlanId::Budget, {64, 92, 60, 14}, Border | TabStop | AutoHScroll | EditRight),
            Button(DebtPlanId::Compute, u"Compute", {130, 91, 60, 16}),
            Text(DebtPlanId::Status, u"", {196, 89, 267, 20}),
        },
    };
    // Each box is 227 wide: from x 7 the first ends at 234, and from 236 the second ends at 463,
    // the right edge of the instruction line (7 + 456).
    AddStrategy(dialog.controls, 7, u"Avalanche: highest rate first", DebtPlanId::AvalancheList,
                DebtPlanId::AvalancheFinish, DebtPlanId::AvalancheInterest,
                DebtPlanId::AvalancheSaved);
    AddStrategy(dialog.controls, 236, u"Snowball: smallest amount first", DebtPlanId::SnowballList,
                DebtPlanId::SnowballFinish, DebtPlanId::SnowballInterest,
                DebtPlanId::SnowballSaved);
    dialog.controls.push_back(Button(DebtPlanId::Print, u"Print...", {7, 354, 60, 18}));
    dialog.controls.push_back(Button(DebtPlanId::Export, u"Export...", {72, 354, 60, 18}));
    // Close ends at 403 + 60 = 463, in line with the right strategy box.
    dialog.controls.push_back(Button(DebtPlanId::Close, u"Close", {403, 354, 60, 18}));
    return dialog;
}
} // namespace

const DialogTemplate& DebtPlanTemplate() {
    static const DialogTemplate dialog = MakeTemplate();
    return dialog;
}
