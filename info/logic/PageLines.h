#pragma once

#include "common/logic/CreditBureaus.h"
#include "core/Namespaces.h"

namespace tallivant::info {

// Lines that an information page shows and its print-out prints alike. Each is
// held here once so that the two cannot drift apart; the templates take them as
// they are and the print-outs may indent them. Texts that the page and the
// print-out break into lines differently stay with each of them.
namespace PageLines {

// The bureaus page.
inline constexpr const char16_t* kEquifaxName = CreditBureaus::kEquifax.name;
inline constexpr const char16_t* kExperianName = CreditBureaus::kExperian.name;
inline constexpr const char16_t* kTransUnionName = CreditBureaus::kTransUnion.name;
inline constexpr char16_t kEquifaxPhone[] = u"Phone: 1-800-685-1111";
inline constexpr char16_t kExperianPhone[] = u"Phone: 1-888-397-3742";
inline constexpr char16_t kTransUnionPhone[] = u"Phone: 1-800-888-4213";

// The closing lines of the credit information.
inline constexpr char16_t kPublicAssistance[] = u"    *  You receive public assistance";
inline constexpr char16_t kErrorsDueToFraud[] =
    u"    *  You believe your credit report contains errors due to fraud.";
inline constexpr char16_t kAffordableRates[] =
    u"    Each Credit bureau has affordable rates to access your credit report.";
inline constexpr char16_t kFreeReportEveryYear[] =
    u"    You can receive a free credit report from each credit bureau every year.";

// The disputes page, top to bottom. The numbered steps stand without the indent
// that the print-out gives them; the first is followed by the free report site.
inline constexpr char16_t kDisputesHeading[] = u"So you have your credit report, now What?";
inline constexpr char16_t kDisputesRecommendations[] =
    u"Here are some recommendations for making corrections to your credit report:";
inline constexpr char16_t kCheckEveryThreeMonths[] =
    u"\u2022   Check your credit report every three months";
inline constexpr char16_t kStepVisit[] = u"1.  Visit";
inline constexpr char16_t kStepChooseBureau[] = u"2.   Choose one of the three credit bureaus";
inline constexpr char16_t kStepAccessReport[] = u"3.   Access your credit report";
inline constexpr char16_t kStepInThreeMonths[] =
    u"4. In three months, access the same website and choose another";
inline constexpr char16_t kStepInThreeMonthsEnd[] = u"credit bureau";
inline constexpr char16_t kDisputeIncorrect[] =
    u"\u2022   Dispute any incorrect information using the credit bureau websites.   Each";
inline constexpr char16_t kBureauProcess[] =
    u"     bureau has a process for correcting incorrect information.  Bureaus also";
inline constexpr char16_t kNegativeEffect[] =
    u"     organize information that has a negative effect on your credit.";
inline constexpr char16_t kDisputeNotCreated[] =
    u"        o   Dispute accounts that you did not create or do not recall creating";
inline constexpr char16_t kDisputeClosed[] =
    u"        o   Dispute accounts that have been closed or paid in full";
inline constexpr char16_t kAdditionalReasons[] =
    u"        o   Credit Bureaus have additional reasons for disputing information.";
inline constexpr char16_t kOwnSpecifications[] =
    u"             Each bureau may have its own specifications for disputing information";
inline constexpr char16_t kSubmitLetters[] =
    u"        o   If necessary, submit letters to the credit bureaus";
inline constexpr char16_t kDetailedInformation[] =
    u"Detailed information on disputing credit report information is available at ";

} // namespace PageLines

} // namespace tallivant::info
