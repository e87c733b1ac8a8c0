#pragma once

#include "calculators/CredCalcTemplate.h"
#include "core/Namespaces.h"

#include <array>
#include <span>
#include <string_view>

// The credit grade estimate: fourteen drop-down lists whose selection indexes
// give a score from -150 to 670, and the letter grade of that score.

namespace tallivant::calculators {

enum class ChoiceKind {
    Count, // how many late payments: "None", "1", "2-3", "4+"
    Age,   // how long ago a record happened: "None", "Current", ... "7 year"
};

// Which lists are added up: the late payments of one kind of loan form one
// sub-score, every derogatory record is a sub-score of its own.
enum class ScoreGroup { RealEstateLate, OtherLoansLate, Record };

struct CreditGradeList {
    int controlId;
    ChoiceKind kind;
    ScoreGroup group;
    std::array<int, 7> weights; // by selection index; a count list uses the first four
};

inline constexpr std::size_t kCreditGradeListCount = 14;

// The lists in the order the page fills, reads and resets them, which is also
// the order of the selections that ComputeScore takes.
inline constexpr std::array<CreditGradeList, kCreditGradeListCount> kCreditGradeLists = {{
    {CredCalcId::RealEstate30Days, ChoiceKind::Count, ScoreGroup::RealEstateLate, {0, 20, 50, 100}},
    {CredCalcId::RealEstate60Days,
     ChoiceKind::Count,
     ScoreGroup::RealEstateLate,
     {0, 70, 110, 120}},
    {CredCalcId::RealEstate90Days,
     ChoiceKind::Count,
     ScoreGroup::RealEstateLate,
     {0, 120, 140, 300}},
    {CredCalcId::RealEstateOver90Days,
     ChoiceKind::Count,
     ScoreGroup::RealEstateLate,
     {0, 140, 300, 300}},
    {CredCalcId::OtherLoans30Days, ChoiceKind::Count, ScoreGroup::OtherLoansLate, {-20, 0, 20, 30}},
    {CredCalcId::OtherLoans60Days, ChoiceKind::Count, ScoreGroup::OtherLoansLate, {0, 20, 30, 40}},
    {CredCalcId::OtherLoans90Days, ChoiceKind::Count, ScoreGroup::OtherLoansLate, {0, 40, 50, 60}},
    {CredCalcId::OtherLoansOver90Days,
     ChoiceKind::Count,
     ScoreGroup::OtherLoansLate,
     {0, 60, 80, 100}},
    {CredCalcId::Foreclosure, ChoiceKind::Age, ScoreGroup::Record, {0, 250, 200, 150, 100, 50, 0}},
    {CredCalcId::Judgements, ChoiceKind::Age, ScoreGroup::Record, {0, 100, 75, 40, 10, 0, 0}},
    {CredCalcId::Chargeoffs, ChoiceKind::Age, ScoreGroup::Record, {0, 100, 75, 40, 10, 0, 0}},
    {CredCalcId::Bankruptcy, ChoiceKind::Age, ScoreGroup::Record, {0, 250, 150, 100, 50, 0, 0}},
    {CredCalcId::Collections, ChoiceKind::Age, ScoreGroup::Record, {0, 100, 75, 40, 10, 0, 0}},
    {CredCalcId::TaxLiens, ChoiceKind::Age, ScoreGroup::Record, {0, 200, 100, 50, 30, 20, 0}},
}};

// Item texts in the order they are added (the lists are not sorted, so the
// item index is the selection index).
inline constexpr std::array<std::u16string_view, 4> kCountChoices = {u"None", u"1", u"2-3", u"4+"};
inline constexpr std::array<std::u16string_view, 7> kAgeChoices = {
    u"None", u"Current", u"1 year", u"2 year", u"3 year", u"5 year", u"7 year"};

std::span<const std::u16string_view> ChoicesOf(ChoiceKind kind);

// Every list is filled with index 0 selected and every reset selects it again.
inline constexpr int kCreditGradeResetSelection = 0;

inline constexpr std::u16string_view kCreditGradeDisclaimer =
    u"* Tallivant  provides an approximate rating.  Lenders may give higher or lower grades "
    u"depending on internal underwriting requirements.  Keep in mind that there are other "
    u"elements that can affect credit ratings based on the interpretations of the lenders.";

// The score of the selections, given in the order of kCreditGradeLists. An
// index outside a list's items (no selection) weighs as "None".
int ComputeScore(std::span<const int, kCreditGradeListCount> selections);

// The grade text the grade box shows for a score. A score between two rows of
// the grade scale takes the grade of the lower row (595 is "C+"), so a worse
// history never shows a better grade.
std::u16string_view GradeOfScore(int score);

} // namespace tallivant::calculators
