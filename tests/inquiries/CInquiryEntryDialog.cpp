/*
 * Entry dialog for one inquiry that edits the record through the pointer it is given. OnInitDialog
 * fills the bureau and kind lists and puts the record's values in the controls; OnOK reads them
 * back into the record and closes with IDOK. The record must outlive the dialog.
 */
#include "tests/inquiries/CInquiryEntryDialog.h"

#include "common/LogColumnsView.h"
#include "common/logic/CreditBureaus.h"
#include "platform/DatePicker.h"
#include "tests/inquiries/InquiryLog.h"
#include "tests/inquiries/InquiryTemplates.h"

#include <string_view>

namespace tallivant::inquiries {

using namespace test_support;

CInquiryEntryDialog::CInquiryEntryDialog(InquiryRecord* record, QWidget* parent)
    : Dialog(InquiryEntryTemplate(), parent), record_(record) {}

void CInquiryEntryDialog::OnInitDialog() {
    std::vector<std::u16string_view> bureaus;
    for (const CreditBureau& bureau : CreditBureaus::kAll) {
        bureaus.push_back(bureau.name);
    }
    addListItems(InquiryId::Bureau, bureaus);
    addListItems(InquiryId::Kind, std::vector<std::u16string_view>{u"Soft", u"Hard"});
    // The bureau index and the 0 or 1 of hard serve as list positions; hard 1 selects "Hard", the
    // second item.
    setListSelection(InquiryId::Bureau, record_->bureau);
    setListSelection(InquiryId::Kind, record_->hard);
    // A year of 0 is taken as no date, so the picker keeps its own time.
    if (record_->date.year != 0) {
        itemAs<DatePicker>(InquiryId::Date)->setTime(record_->date);
    }
    setItemText(InquiryId::Lender, record_->lender);
    setItemText(InquiryId::Note, record_->note);
    NameEntryBoxes(*this, InquiryTable());
}

void CInquiryEntryDialog::OnOK() {
    const std::optional<DateTime> date =
        itemAs<DatePicker>(InquiryId::Date)->acceptedTime(QDate(1900, 1, 1));
    // If the picker yields no date, the dialog stays open and the record is left as it was.
    if (!date) {
        return;
    }
    *record_ = {*date, itemText(InquiryId::Lender), listSelection(InquiryId::Bureau),
                listSelection(InquiryId::Kind), itemText(InquiryId::Note)};
    EndDialog(IDOK);
}

} // namespace tallivant::inquiries
