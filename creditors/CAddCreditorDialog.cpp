#include "creditors/CAddCreditorDialog.h"

#include "common/LogColumnsView.h"
#include "core/NumberScan.h"
#include "creditors/AddCreditorTemplate.h"
#include "creditors/logic/CreditorList.h"
#include "creditors/logic/CreditorTable.h"
#include "platform/MessageBoxes.h"

namespace tallivant::creditors {

CAddCreditorDialog::CAddCreditorDialog(CreditorRecord* record, QWidget* parent)
    : Dialog(AddCreditorTemplate(), parent), record_(record) {}

void CAddCreditorDialog::OnInitDialog() {
    setItemText(AddCreditorId::Name, record_->creditorName);
    setItemText(AddCreditorId::Account, record_->accountNumber);
    setItemText(AddCreditorId::Addresses, record_->mailingAddresses);
    setItemText(AddCreditorId::Amount, AmountText(record_->amountOwed));

    NameEntryBoxes(*this, CreditorTable());
    // The log keeps whole dollars: a cent or a separator typed is refused where
    // it is typed, never dropped unseen from the number.
    setRefusalNotice(AddCreditorId::Amount, u"Amounts are whole dollars: type digits only");
    // The box shows the whole amount, so a digit past its width is refused,
    // and said to be.
    setFullNotice(AddCreditorId::Amount, u"Amount Owed is full: no more digits fit in the box");
    setTypingGoesTo(AddCreditorId::Name);
}

void CAddCreditorDialog::OnOK() {
    std::uint32_t amount = 0;
    if (!ScanAmountOwed(itemText(AddCreditorId::Amount), amount)) {
        MessageBoxes::framework(this, kEnterPositiveIntegerMessage);
        SelectAllAndFocus(AddCreditorId::Amount);
        return;
    }
    record_->creditorName = itemText(AddCreditorId::Name);
    record_->accountNumber = itemText(AddCreditorId::Account);
    record_->mailingAddresses = itemText(AddCreditorId::Addresses);
    record_->amountOwed = amount;
    EndDialog(IDOK);
}

} // namespace tallivant::creditors
