#pragma once

#include "core/Namespaces.h"

#include <string>

namespace tallivant::common {

// A creditor of the creditor log as the other tools see it, read-only: what a
// dispute names it by and where a letter to it goes.
struct CreditorContact {
    std::u16string name;
    std::u16string accountNumber;
    // Lines joined by line feeds (or CR LF, as typed); empty when the log holds none.
    std::u16string mailingAddress;

    friend bool operator==(const CreditorContact&, const CreditorContact&) = default;
};

} // namespace tallivant::common
