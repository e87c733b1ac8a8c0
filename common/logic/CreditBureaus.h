#pragma once

#include "core/Namespaces.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallivant::common {

// The three major credit bureaus, each held once for every place that names
// it: the Credit Bureaus page and its print-out show the name and the web
// site, the dispute tracker offers the name as a recipient, a dispute letter
// to it is addressed to where it takes disputes by mail, and the score log
// numbers it as its file keeps it.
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

// Where a logged score came from, numbered as the score file stores it: 0 to
// 2 the bureaus above, 3 FICO.
inline constexpr std::array<const char16_t*, 4> kScoreSources = {
    CreditBureaus::kEquifax.name, CreditBureaus::kExperian.name, CreditBureaus::kTransUnion.name,
    u"FICO"};
inline constexpr std::int32_t kBureauCount = static_cast<std::int32_t>(kScoreSources.size());

// True for the numbers of kScoreSources; anything else only comes from a
// damaged file.
bool IsKnownBureau(std::int32_t bureau);

// The name of a score's source; an unknown number as its decimal digits, so a
// damaged record still shows something true.
std::u16string BureauText(std::int32_t bureau);

// The source a name typed into a table means: its name or a common short form
// ("Trans Union", "TransUnion", "trans-union", "TU"; "EFX", "EXP"), in any case,
// with or without spaces, hyphens and full stops. Nothing for any other text.
std::optional<std::int32_t> BureauFromText(std::u16string_view text);

} // namespace tallivant::common
