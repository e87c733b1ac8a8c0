#pragma once

#include "common/logic/CreditorRecord.h"
#include "common/logic/JsonBounds.h"
#include "core/Namespaces.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanCalendar.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallivant::plan {

// Keys of an object that this program does not know, each with its value as
// JSON text, kept so that a save writes them back.
using PlanOtherKeys = std::vector<std::pair<std::string, std::string>>;

// What the user typed into the debt plan, kept in creditor-plan.json beside the
// creditor log (whose own file stays as it is): the monthly budget, the first
// month, a target month, extra payments and, per creditor, the yearly rate, the
// minimum payment, a priority, a promotional rate and a credit limit. Creditors
// are matched by name and account number (see PlanMatching).
struct CreditorPlanTerms {
    CreditorPlanTerms() = default;
    CreditorPlanTerms(std::u16string name, std::u16string accountNumber,
                      std::int64_t rateHundredths, std::int64_t minimumCents);

    std::u16string name;
    std::u16string accountNumber;
    std::int64_t rateHundredths = 0;
    std::int64_t minimumCents = 0;
    std::optional<std::int64_t> priority;
    std::optional<std::int64_t> promoRateHundredths;
    // A calendar month (see PlanCalendar).
    std::optional<int> promoEnds;
    // Cards and lines of credit have one; loans none.
    std::optional<std::int64_t> limitCents;
    PlanOtherKeys otherKeys;

    friend bool operator==(const CreditorPlanTerms&, const CreditorPlanTerms&) = default;
};

struct PlanSettings {
    PlanSettings() = default;
    PlanSettings(std::int64_t budgetCents, std::vector<CreditorPlanTerms> creditors);

    std::int64_t budgetCents = 0;
    std::vector<CreditorPlanTerms> creditors;
    // Calendar months; none kept: the window's default, or no target.
    std::optional<int> firstMonth;
    std::optional<int> debtFreeBy;
    std::vector<ExtraPayment> extraPayments;
    PlanOtherKeys otherKeys;

    friend bool operator==(const PlanSettings&, const PlanSettings&) = default;
};

inline constexpr char kPlanFileName[] = "creditor-plan.json";

// The largest terms the plan takes, typed into the window or read from the
// file: a trillion dollars is far beyond any household debt and keeps every
// sum of a plan well inside 64 bits, and so does a yearly rate of 1000 %.
inline constexpr std::int64_t kMaxPlanCents = 100'000'000'000'000;
inline constexpr std::int64_t kMaxPlanRateHundredths = 100'000;
// The most extra payments kept: with the largest amounts their sum stays far
// inside 64 bits.
inline constexpr std::size_t kMaxPlanExtraPayments = 1000;
// The highest priority typed: far more than there are creditors.
inline constexpr std::int64_t kMaxPlanPriority = 999'999;

// The largest plan file read or saved. A plan for a thousand creditors with
// long names takes a few hundred kB; this is ten times as much and more. Its
// own keys nest three deep; other tools' values may nest to the bound, which
// keeps writing them back from recursing without end. A tree of a million
// values takes a few tens of MB.
inline constexpr JsonBounds kPlanFileBounds{std::size_t{4} << 20, 64, 1'000'000};
inline constexpr std::size_t kMaxPlanFileBytes = kPlanFileBounds.maxBytes;
// The problem of a file beyond that size.
inline constexpr std::u16string_view kPlanFileTooLarge =
    u"the file is larger than a plan can be (over 4 MB)";

// The settings as JSON text of version 2 (UTF-8, amounts in whole cents, rates
// in hundredths of a percent, so nothing is rounded on the way; months as
// "YYYY-MM"), the other keys read with them written back.
std::string PlanSettingsJson(const PlanSettings& settings);

// Settings read from JSON text, or what keeps the text from being settings.
struct PlanSettingsRead {
    std::optional<PlanSettings> settings;
    // Which key of which creditor is wrong, and how:
    // creditor 3 ("Visa"): "rateHundredthsPercent" is not a whole number
    std::u16string problem;
};

// The settings from JSON text; nothing but the problem when the text is not
// settings of version 1 or 2 (damaged, from elsewhere or from a later version),
// holds terms beyond the largest above, or is beyond the plan file's bounds.
// Keys this program does not know are kept as they are.
PlanSettingsRead ReadPlanSettings(std::string_view json);
std::optional<PlanSettings> ParsePlanSettings(std::string_view json);

// The log's creditors as debts of the plan, in the plan's order
// (PlanCreditorOrder), each with its terms (MatchPlanTerms; none kept: rate and
// minimum 0).
std::vector<PlanDebt> PlanDebtsOf(const CreditorCollection& creditors,
                                  const PlanSettings& settings);

// The terms to keep for one debt of the plan, with no keys of other tools.
CreditorPlanTerms PlanTermsOf(const PlanDebt& debt);

// Settings of the plan's debts alone, as they now stand.
PlanSettings PlanSettingsOf(const std::vector<PlanDebt>& debts, std::int64_t budgetCents);

// The latest month a plan may start in, so that every month it runs (up to
// kPlanMonthLimit) falls in a year of four digits: Jan 9900.
inline constexpr int kPlanLatestFirstMonth = kPlanLastYear * 12 + 11 - (kPlanMonthLimit - 1);
// A typed first month (as ParseTypedMonth reads it), up to kPlanLatestFirstMonth.
std::optional<int> ParsePlanFirstMonth(std::u16string_view text);

// A typed priority: a whole number from 0 to kMaxPlanPriority.
std::optional<std::int64_t> ParsePriority(std::u16string_view text);

// A typed amount of money ("1200", "1,200.5", "$25.00") in cents; nothing for
// anything else, a negative amount or more than two decimals.
std::optional<std::int64_t> ParseCents(std::u16string_view text);
// A typed yearly rate in percent ("19.99", "7") in hundredths of a percent,
// from 0 to 1000 %.
std::optional<std::int64_t> ParseRateHundredths(std::u16string_view text);
// A rate in hundredths of a percent as typed: "19.99", "7", "7.5".
std::u16string RateText(std::int64_t rateHundredths);

} // namespace tallivant::plan
