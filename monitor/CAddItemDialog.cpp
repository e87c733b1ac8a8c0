#include "monitor/CAddItemDialog.h"

#include "common/LogColumnsView.h"
#include "common/logic/CreditBureaus.h"
#include "core/LocalTime.h"
#include "core/NumberFormat.h"
#include "core/NumberScan.h"
#include "monitor/AddItemTemplate.h"
#include "platform/DataExchange.h"
#include "platform/DatePicker.h"
#include "platform/MessageBoxes.h"

// The record's header must not see a macro the toolkit defines (see CCredMonDialog.h).
#pragma push_macro("slots")
#undef slots
#include "monitor/logic/ScoreRecord.h"
#include "monitor/logic/ScoreTable.h"
#pragma pop_macro("slots")

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tallivant::monitor {

namespace {
constexpr std::int32_t kLowestScore = 300;
constexpr std::int32_t kHighestScore = 900;
constexpr char16_t kScoreRangeMessage[] =
    u"There is Score field should contain\nvalue between 300 and 900";
constexpr char16_t kCaption[] = u"Add item";
} // namespace

CAddItemDialog::CAddItemDialog(ScoreRecord* record, QWidget* parent)
    : Dialog(AddItemTemplate(), parent), record_(record) {}

void CAddItemDialog::OnInitDialog() {
    std::array<std::u16string, kBureauCount> names;
    std::array<std::u16string_view, kBureauCount> items;
    for (std::int32_t bureau = 0; bureau < kBureauCount; ++bureau) {
        names[static_cast<std::size_t>(bureau)] = BureauText(bureau);
        items[static_cast<std::size_t>(bureau)] = names[static_cast<std::size_t>(bureau)];
    }
    addListItems(AddItemId::Bureau, items);
    // A bureau number from a damaged file selects nothing.
    setListSelection(AddItemId::Bureau, IsKnownBureau(record_->bureau) ? record_->bureau : -1);

    if (record_->date.year != 0) {
        // The picker holds the stored date and time to the second; a new entry
        // keeps the time at which the dialog opened.
        DateTime shown = record_->date;
        shown.millisecond = 0;
        itemAs<DatePicker>(AddItemId::Date)->setTime(shown);
    }
    setItemText(AddItemId::Name, record_->name);
    setItemText(AddItemId::Score, FormatInt(record_->score));
    setItemText(AddItemId::Notes, record_->notes);

    NameEntryBoxes(*this, ScoreTable());

    const std::u16string order = itemAs<DatePicker>(AddItemId::Date)->orderHint().toStdU16String();
    setItemText(AddItemId::DateOrder, order);
    setItemAccessibleDescription(AddItemId::Date, order);
}

void CAddItemDialog::OnOK() {
    // The box keeps a decimal point or separator as typed; read in part,
    // 7.20 would be kept as 7.
    if (itemText(AddItemId::Score).find_first_of(u".,") != std::u16string::npos) {
        MessageBoxes::framework(this, kEnterIntegerMessage);
        SelectAllAndFocus(AddItemId::Score);
        return;
    }
    DataExchange dx(*this);
    if (!dx.readInt(AddItemId::Score, scoreValue_)) {
        return;
    }
    // Refused as typed: the record keeps its date until the user gives one.
    // A date the chart and Progress could not place is refused as well,
    // before anything is written.
    const std::optional<DateTime> date =
        itemAs<DatePicker>(AddItemId::Date)->acceptedTime(QDate(kFirstYearWithTimeValue, 1, 1));
    if (!date) {
        return;
    }
    // An entry of a bureau the list does not offer keeps its number unless
    // the user chooses one.
    if (const int bureau = listSelection(AddItemId::Bureau); bureau >= 0) {
        record_->bureau = bureau;
    }
    record_->date = *date;
    record_->name = itemText(AddItemId::Name);
    if (scoreValue_ < kLowestScore || scoreValue_ > kHighestScore) {
        MessageBoxes::show(this, MessageRequest{kScoreRangeMessage, kCaption, MessageIcon::Warning,
                                                MessageButtons::Ok});
        SelectAllAndFocus(AddItemId::Score);
        return;
    }
    record_->score = scoreValue_;
    record_->notes = itemText(AddItemId::Notes);
    EndDialog(IDOK);
}

} // namespace tallivant::monitor
