#pragma once

#include "common/logic/CreditBureaus.h"
#include "core/Namespaces.h"

#include <string>
#include <string_view>

namespace tallivant::info {

// The web and e-mail addresses of the information pages. Each is held here once;
// the templates show them, the print-outs print them and the links open them.
namespace Addresses {

// The bureaus' sites, shown and printed as host names.
inline constexpr const char16_t* kEquifaxSite = CreditBureaus::kEquifax.site;
inline constexpr const char16_t* kExperianSite = CreditBureaus::kExperian.site;
inline constexpr const char16_t* kTransUnionSite = CreditBureaus::kTransUnion.site;

// Shown, printed and opened as the same text.
inline constexpr char16_t kFreeReportSite[] = u"http://www.annualcreditreport.com";
inline constexpr char16_t kDisputeGuide[] =
    u"http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm";

// The product's own site and support address, under the reserved example domain
// until real ones exist.
inline constexpr char16_t kProductSite[] = u"www.tallivant.example";
inline constexpr char16_t kSupportEmail[] = u"support@tallivant.example";

// A host name as a browser address: the http scheme in front.
std::u16string HttpAddressOf(std::u16string_view host);

} // namespace Addresses

} // namespace tallivant::info
