#pragma once

#include "core/Namespaces.h"

#include <array>

namespace tallivant::common {

// The three major credit bureaus, each held once for every place that names
// it: the Credit Bureaus page and its print-out show the name and the web
// site, the dispute tracker offers the name as a recipient, and a dispute
// letter to it is addressed to where it takes disputes by mail.
struct CreditBureau {
    const char16_t* name;
    // Shown and printed as a host name.
    const char16_t* site;
    // Lines joined by line feeds.
    const char16_t* disputeAddress;
};

namespace CreditBureaus {
inline constexpr CreditBureau kEquifax = {
    u"Equifax", u"www.equifax.com",
    u"Equifax Information Services LLC\nP.O. Box 740256\nAtlanta, GA 30374"};
inline constexpr CreditBureau kExperian = {u"Experian", u"www.experian.com",
                                           u"Experian\nP.O. Box 4500\nAllen, TX 75013"};
inline constexpr CreditBureau kTransUnion = {
    u"Trans Union", u"www.transunion.com",
    u"Trans Union LLC\nConsumer Dispute Center\nP.O. Box 2000\nChester, PA 19016"};
// In the order the bureaus page shows them, left to right.
inline constexpr std::array kAll = {kEquifax, kExperian, kTransUnion};
} // namespace CreditBureaus

} // namespace tallivant::common
