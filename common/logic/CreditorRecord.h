#pragma once

#include "core/Namespaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tallivant::common {

// One creditor the user owes money to.
struct CreditorRecord {
    std::u16string creditorName;
    std::u16string accountNumber;
    std::u16string mailingAddresses;
    std::uint32_t amountOwed = 0;

    friend bool operator==(const CreditorRecord&, const CreditorRecord&) = default;
};

using CreditorCollection = std::vector<CreditorRecord>;

} // namespace tallivant::common
