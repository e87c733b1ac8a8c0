/*
 * Builds the layout of the creditor entry dialog on the first call and returns that same object on
 * every later call. The layout holds two buttons, four right-aligned labels and four entry boxes
 * keyed by AddCreditorId.
 */
#include "creditors/AddCreditorTemplate.h"

#include "platform/logic/ControlRows.h"

namespace tallivant::creditors {

using namespace ControlFlag;

namespace {
constexpr std::uint32_t kLabel = AlignRight | CenterVertically;
// Text boxes scroll sideways, so a name or address longer than the box can still be typed in full.
constexpr std::uint32_t kTextBox = Border | TabStop | AutoHScroll;
} // namespace

const DialogTemplate& AddCreditorTemplate() {
    // A function-local static is built once and lives until the program ends, so the returned
    // reference stays valid.
    static const DialogTemplate dialog{
        173,
        220,
        130,
        u"Add item",
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Button(AddCreditorId::Ok, u"OK", {35, 100, 60, 18}, TabStop | DefaultButton),
            Rows::Button(AddCreditorId::Cancel, u"Cancel", {125, 100, 60, 18}),
            Rows::Label(u"Creditor Name:", {40, 15, 65, 10}, kLabel),
            Rows::Label(u"Account Number:", {40, 35, 65, 10}, kLabel),
            Rows::Label(u"Mailing Addresses:", {40, 55, 65, 10}, kLabel),
            Rows::Label(u"Amount Owed:", {40, 75, 65, 10}, kLabel),
            Rows::Edit(AddCreditorId::Name, {120, 15, 60, 12}, kTextBox),
            Rows::Edit(AddCreditorId::Account, {120, 35, 60, 12}, kTextBox),
            Rows::Edit(AddCreditorId::Addresses, {120, 55, 60, 12}, kTextBox),
            // No horizontal scrolling: the amount cannot grow past what the box shows.
            Rows::Edit(AddCreditorId::Amount, {120, 75, 40, 12}, Border | TabStop | DigitsOnly),
        },
    };
    return dialog;
}

} // namespace tallivant::creditors
