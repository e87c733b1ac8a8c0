/*
 * Checks the credit grade logic: ComputeScore turns one selected item index per list into a score,
 * and GradeOfScore turns that score into a letter grade. The parameterised cases build their
 * selections with With, name only the lists they change, and expect both the score and its grade.
 * Separate tests walk each row of the grade scale and the score just below it, and pin the order
 * and item counts of the lists. A last test shows that an index outside a list's items weighs as
 * None.
 */
#include "calculators/logic/CreditGrade.h"
#include "calculators/CredCalcTemplate.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace tallivant::calculators {

using namespace test_support;

namespace {

using Selections = std::array<int, kCreditGradeListCount>;

// Selections with the given lists (by control id) set, every other at "None".
Selections With(std::initializer_list<std::pair<int, int>> choices) {
    // Value-initialised, so each list starts at index 0, the None item, until a choice names it.
    Selections selections{};
    // An id that matches no list changes nothing, and an id given twice keeps its last index. The
    // index itself is never checked, which the out-of-range test relies on.
    for (const auto& [id, index] : choices) {
        for (std::size_t i = 0; i < kCreditGradeListCount; ++i) {
            if (kCreditGradeLists[i].controlId == id)
                selections[i] = index;
        }
    }
    return selections;
}

// One example: what is printed as the case's name, and selections holds the index per list in
// kCreditGradeLists order. Score and grade are both expected from those same selections.
struct GradeCase {
    const char* what;
    Selections selections;
    int score;
    std::u16string_view grade;
};

// GoogleTest calls this overload to print a parameter, so a failing case is named by its
// description.
void PrintTo(const GradeCase& c, std::ostream* os) {
    *os << c.what;
}

class Grade : public testing::TestWithParam<GradeCase> {};

TEST_P(Grade, ScoreIsTheLowestSubScore) {
    const GradeCase& c = GetParam();
    const int score = ComputeScore(c.selections);
    EXPECT_EQ(score, c.score);
    EXPECT_EQ(GradeOfScore(score), c.grade);
}

// Item indices within a list. In the four-item count lists, 1, 2 and 3 stand for one, two to
// three, and four or more. In the seven-item age lists, 1 is Current and kSevenYear, 6, is the
// last item.
constexpr int kOne = 1, kTwoThree = 2, kFourPlus = 3;
constexpr int kCurrent = 1, kOneYear = 2, kTwoYear = 3, kThreeYear = 4, kSevenYear = 6;

INSTANTIATE_TEST_SUITE_P(
    Examples, Grade,
    testing::Values(
        GradeCase{"all None", With({}), 670, u"A+"},
        GradeCase{"RE 30 days 1", With({{CredCalcId::RealEstate30Days, kOne}}), 650, u"A"},
        GradeCase{"RE 30 days 2-3", With({{CredCalcId::RealEstate30Days, kTwoThree}}), 620, u"B"},
        GradeCase{"RE 30 days 4+", With({{CredCalcId::RealEstate30Days, kFourPlus}}), 570, u"C-"},
        GradeCase{"RE 90+ days 1", With({{CredCalcId::RealEstateOver90Days, kOne}}), 530, u"F"},
        GradeCase{"other 30 days 1", With({{CredCalcId::OtherLoans30Days, kOne}}), 670, u"A+"},
        GradeCase{"other 30 days 2-3", With({{CredCalcId::OtherLoans30Days, kTwoThree}}), 650,
                  u"A"},
        GradeCase{"other 30 days 4+", With({{CredCalcId::OtherLoans30Days, kFourPlus}}), 640,
                  u"A-"},
        GradeCase{"other 60 days 1", With({{CredCalcId::OtherLoans60Days, kOne}}), 670, u"A+"},
        GradeCase{"other 60 days 4+", With({{CredCalcId::OtherLoans60Days, kFourPlus}}), 650, u"A"},
        GradeCase{
            "RE 30 days 2-3 and 60 days 1",
            With({{CredCalcId::RealEstate30Days, kTwoThree}, {CredCalcId::RealEstate60Days, kOne}}),
            550, u"D"},
        GradeCase{"RE 30 days 1 and collections 2 year",
                  With({{CredCalcId::RealEstate30Days, kOne}, {CredCalcId::Collections, kTwoYear}}),
                  630, u"B+"},
        GradeCase{"foreclosure Current", With({{CredCalcId::Foreclosure, kCurrent}}), 420, u"F"},
        GradeCase{"bankruptcy Current", With({{CredCalcId::Bankruptcy, kCurrent}}), 420, u"F"},
        GradeCase{"tax liens 3 year", With({{CredCalcId::TaxLiens, kThreeYear}}), 640, u"A-"},
        GradeCase{"foreclosure 7 year", With({{CredCalcId::Foreclosure, kSevenYear}}), 670, u"A+"},
        // 595 has no row: it shows the grade of the row below it.
        GradeCase{"judgements 1 year", With({{CredCalcId::Judgements, kOneYear}}), 595, u"C+"},
        GradeCase{"chargeoffs 1 year", With({{CredCalcId::Chargeoffs, kOneYear}}), 595, u"C+"},
        GradeCase{"collections 1 year", With({{CredCalcId::Collections, kOneYear}}), 595, u"C+"},
        // Records are never added up, however many there are.
        GradeCase{"two records Current",
                  With({{CredCalcId::Judgements, kCurrent}, {CredCalcId::Collections, kCurrent}}),
                  570, u"C-"},
        GradeCase{"every list at its worst", Selections{3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1},
                  -150, u"F"}));

// Each row's own score must give its grade, and the score 5 below it must give the next row's
// grade. For example, 595 gives C+ from the 590 row, and 545 gives D- from the 540 row. Everything
// below the last row is F, down to the -150 of every list at its worst.
TEST(GradeOfScore, EveryRowOfTheScaleAndTheScoresBetween) {
    const std::pair<int, std::u16string_view> rows[] = {
        {670, u"A+"}, {660, u"A"},  {650, u"A"},  {640, u"A-"}, {630, u"B+"},
        {620, u"B"},  {610, u"B-"}, {600, u"B-"}, {590, u"C+"}, {580, u"C"},
        {570, u"C-"}, {560, u"D+"}, {550, u"D"},  {540, u"D-"}, {530, u"F"}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& [score, grade] = rows[i];
        EXPECT_EQ(GradeOfScore(score), grade) << score;
        // A score between two rows takes the lower row: never a better grade.
        if (i + 1 < std::size(rows)) {
            EXPECT_EQ(GradeOfScore(score - 5), rows[i + 1].second) << score - 5;
        }
    }
    EXPECT_EQ(GradeOfScore(539), u"F");
    EXPECT_EQ(GradeOfScore(-150), u"F");
}

// The count lists hold None and three counts, and the age lists seven items with Current at index
// 1; the index constants above depend on this. The loop fixes which control each position belongs
// to, the order that Selections literals such as the all-worst case use.
TEST(CreditGradeLists, ItemsAndWeightsAgree) {
    EXPECT_EQ(ChoicesOf(ChoiceKind::Count).size(), 4u);
    EXPECT_EQ(ChoicesOf(ChoiceKind::Age).size(), 7u);
    EXPECT_EQ(ChoicesOf(ChoiceKind::Age)[1], u"Current");
    // Real estate by lateness, other loans by lateness, then the records.
    const int ids[] = {CredCalcId::RealEstate30Days, CredCalcId::RealEstate60Days,
                       CredCalcId::RealEstate90Days, CredCalcId::RealEstateOver90Days,
                       CredCalcId::OtherLoans30Days, CredCalcId::OtherLoans60Days,
                       CredCalcId::OtherLoans90Days, CredCalcId::OtherLoansOver90Days,
                       CredCalcId::Foreclosure,      CredCalcId::Judgements,
                       CredCalcId::Chargeoffs,       CredCalcId::Bankruptcy,
                       CredCalcId::Collections,      CredCalcId::TaxLiens};
    for (std::size_t i = 0; i < kCreditGradeListCount; ++i)
        EXPECT_EQ(kCreditGradeLists[i].controlId, ids[i]);
}

// -1 and 7 lie on either side of the valid indices (0 to 3 for a count list, 0 to 6 for an age
// list). Both leave the all-None score of 670.
TEST(ComputeScore, SelectionOutsideTheItemsWeighsAsNone) {
    EXPECT_EQ(
        ComputeScore(With({{CredCalcId::RealEstate30Days, -1}, {CredCalcId::Foreclosure, 7}})),
        670);
    // "None" in the other loans' 30-day list is worth 20 points, also here.
    EXPECT_EQ(ComputeScore(With({{CredCalcId::OtherLoans30Days, -1},
                                 {CredCalcId::OtherLoansOver90Days, kFourPlus}})),
              590);
}

} // namespace

} // namespace tallivant::calculators
