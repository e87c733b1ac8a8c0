/*
 * Scores the fourteen credit grade selections and maps a score to a letter. ComputeScore starts
 * three values at 670. Real-estate and other-loan late payments are each subtracted from their own
 * sub-score, while each record caps the overall score at 670 minus its weight. The result is the
 * lowest of the three.
 */
#include "calculators/logic/CreditGrade.h"

#include <algorithm>
#include <cstddef>

namespace tallivant::calculators {

namespace {

constexpr int kTopScore = 670;

struct GradeStep {
    int score;
    std::u16string_view grade;
};

// Highest first; a score takes the first step it reaches.
constexpr GradeStep kGradeSteps[] = {
    {670, u"A+"}, {660, u"A"},  {650, u"A"}, {640, u"A-"}, {630, u"B+"}, {620, u"B"}, {610, u"B-"},
    {600, u"B-"}, {590, u"C+"}, {580, u"C"}, {570, u"C-"}, {560, u"D+"}, {550, u"D"}, {540, u"D-"},
};

int WeightOf(const CreditGradeList& list, int selection) {
    const std::size_t items =
        list.kind == ChoiceKind::Count ? kCountChoices.size() : kAgeChoices.size();
    // An index outside the list's items, such as -1 for no selection, weighs the same as index 0
    // ("None").
    if (selection < 0 || static_cast<std::size_t>(selection) >= items)
        return list.weights[0];
    return list.weights[static_cast<std::size_t>(selection)];
}

} // namespace

std::span<const std::u16string_view> ChoicesOf(ChoiceKind kind) {
    if (kind == ChoiceKind::Count)
        return kCountChoices;
    return kAgeChoices;
}

int ComputeScore(std::span<const int, kCreditGradeListCount> selections) {
    int realEstate = kTopScore;
    int otherLoans = kTopScore;
    int score = kTopScore;
    for (std::size_t i = 0; i < kCreditGradeListCount; ++i) {
        const CreditGradeList& list = kCreditGradeLists[i];
        const int weight = WeightOf(list, selections[i]);
        switch (list.group) {
        case ScoreGroup::RealEstateLate:
            realEstate -= weight;
            break;
        case ScoreGroup::OtherLoansLate:
            otherLoans -= weight;
            break;
        case ScoreGroup::Record:
            // Records do not add up: a current bankruptcy (250) and a current judgement (100)
            // still give 670 - 250 = 420.
            score = std::min(score, kTopScore - weight);
            break;
        }
    }
    // Example: real estate 30 days "1" (20) and 60 days "1" (70) give 580; other loans all "None"
    // give 670 + 20 = 690 because of the -20 weight; the result is 580.
    return std::min({score, realEstate, otherLoans});
}

std::u16string_view GradeOfScore(int score) {
    for (const GradeStep& step : kGradeSteps) {
        if (score >= step.score)
            return step.grade;
    }
    // Any score below the last step, 540, is graded "F".
    return u"F";
}

} // namespace tallivant::calculators
