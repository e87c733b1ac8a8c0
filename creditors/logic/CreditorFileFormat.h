#pragma once

#include "common/logic/CreditorRecord.h"
#include "common/logic/RecordFile.h"
#include "core/Namespaces.h"

#include <tuple>

namespace tallivant::creditors {

// creditor.sav, the Creditor Log on disk: a 32-bit count, then each record's
// name, account number and mailing addresses as archived strings and its
// amount owed.
struct CreditorFileFormat {
    using Record = CreditorRecord;
    static constexpr const char* kFileName = "creditor.sav";
    static constexpr std::tuple kFields{
        &CreditorRecord::creditorName, &CreditorRecord::accountNumber,
        &CreditorRecord::mailingAddresses, &CreditorRecord::amountOwed};
};

using CreditorFile = RecordFile<CreditorFileFormat>;

} // namespace tallivant::creditors
