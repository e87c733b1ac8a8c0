#include "monitor/AddItemTemplate.h"

#include "platform/logic/ControlRows.h"

namespace tallivant::monitor {

using namespace ControlFlag;

namespace {
constexpr std::uint32_t kLabel = AlignRight | CenterVertically;
} // namespace

const DialogTemplate& AddItemTemplate() {
    static const DialogTemplate dialog{
        150,
        250,
        140,
        u"Add item",
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Button(AddItemId::OK, u"OK", {50, 115, 60, 18}, TabStop | DefaultButton),
            Rows::Button(AddItemId::Cancel, u"Cancel", {140, 115, 60, 18}),
            Rows::Label(u"Bureau:", {10, 15, 30, 12}, kLabel),
            Rows::Label(u"Date:", {125, 15, 30, 12}, kLabel),
            Rows::Label(u"Name:", {10, 35, 30, 12}, kLabel),
            Rows::Label(u"Score", {125, 35, 30, 12}, kLabel),
            Rows::Label(u"Notes/Goals:", {15, 65, 50, 12}, kLabel),
            Rows::DropDown(AddItemId::Bureau, {50, 15, 60, 14}, TabStop | VScroll),
            Rows::DatePicker(AddItemId::Date, {165, 15, 60, 13}, TabStop | DropDownRight),
            Rows::Edit(AddItemId::Name, {50, 35, 60, 12}, Border | TabStop | AutoHScroll),
            // No horizontal scrolling: the score box takes no more digits than it shows.
            Rows::Edit(AddItemId::Score, {165, 35, 30, 12}, Border | TabStop | DigitsOnly),
            // Lines wrap; Enter starts a new one instead of pressing OK.
            Rows::Edit(AddItemId::Notes, {70, 60, 150, 46},
                       Border | TabStop | MultiLine | WantReturn),
            // Over the date box, which takes dates in the locale's order while
            // the log's list shows day/month/year.
            Rows::Text(AddItemId::DateOrder, u"", {165, 4, 80, 10}, NoWordWrap),
        },
    };
    return dialog;
}

} // namespace tallivant::monitor
