#pragma once

#include "common/logic/CreditorRecord.h"
#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"
#include "plan/logic/PlanSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How much of their credit limits a person uses, card by card and over all
// cards with a limit, and what paying down would bring each figure to the
// levels lenders look at: 30 % and 10 %.

namespace tallivant::utilization {

enum class UtilizationBand { Excellent, Good, Fair, High };

struct UtilizationFigure {
    // The creditor's name as a sentence names it; "Overall" for the sum.
    std::u16string name;
    std::int64_t owedCents = 0;
    std::int64_t limitCents = 0;
    // Tenths of a percent, rounded half up: 305 is 30.5 %.
    std::int64_t tenthsPercent = 0;
    // Of the figure as shown, so that "30.0%" always reads "fair".
    UtilizationBand band = UtilizationBand::Excellent;
    // The least whole-cent payments that bring what is owed to 30 % and to
    // 10 % of the limit or under; 0 when it is there already.
    std::int64_t payTo30Cents = 0;
    std::int64_t payTo10Cents = 0;

    friend bool operator==(const UtilizationFigure&, const UtilizationFigure&) = default;
};

struct Utilization {
    // The creditors with a limit, in log order.
    std::vector<UtilizationFigure> cards;
    // Sum owed over sum of limits of those cards; none without a limit.
    std::optional<UtilizationFigure> overall;
};

UtilizationFigure UtilizationFigureOf(std::u16string name, std::int64_t owedCents,
                                      std::int64_t limitCents);
// The log's amounts (whole dollars) against the limits kept in the plan.
Utilization UtilizationOf(const CreditorCollection& creditors, const PlanSettings& settings);

// "30.5%", "120.0%".
std::u16string UtilizationPercentText(std::int64_t tenthsPercent);
std::u16string_view UtilizationBandText(UtilizationBand band);

inline constexpr std::array<std::u16string_view, 5> kUtilizationHeadings = {
    u"Creditor", u"Owed", u"Limit", u"Used", u"Band"};
// One row per card as the window shows it: "$1,234.00", "30.5%", "fair".
std::vector<std::vector<std::u16string>> UtilizationRows(const Utilization& utilization);
// "Overall: $3,000.00 owed of $10,000.00 in limits, 30.0% used (fair)."; with
// no limit at all, how to enter them.
std::u16string UtilizationOverallText(const Utilization& utilization);
// What to pay, for each card over 30 % and for the overall figure:
// "Pay $900.00 on Visa to bring it to 30%."
std::vector<std::u16string> UtilizationAdvice(const Utilization& utilization);

inline constexpr std::u16string_view kUtilizationNoLimits =
    u"No creditor has a credit limit yet. To enter them, press Plan... on the Creditor Log page "
    u"and type each card's limit into the Credit limit column; loans without a limit are left "
    u"out.";
inline constexpr std::u16string_view kUtilizationCaption = u"Credit Utilization";

// The table with the overall figure as its last row, amounts and percents as
// plain numbers ("1234.00", "30.5").
std::string UtilizationCsv(const Utilization& utilization);
// The table ruled, the overall figure as its last row, then the sentences;
// they go on to a new page when the printable depth is passed.
PrintLayout UtilizationPrintout(const Utilization& utilization,
                                std::optional<int> printableDepth = std::nullopt);

} // namespace tallivant::utilization
