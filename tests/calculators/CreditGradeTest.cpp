#include "calculators/logic/CreditGrade.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace {

using Selections = std::array<int, kCreditGradeListCount>;

// Selections with the given lists (by control id) set, every other at "None".
Selections With(std::initializer_list<std::pair<int, int>> choices) {
    Selections selections{};
    for (const auto& [id, index] : choices) {
        for (std::size_t i = 0; i < kCreditGradeListCount; ++i) {
            if (kCreditGradeLists[i].controlId == id)
                selections[i] = index;
        }
    }
    return selections;
}

struct GradeCase {
    const char* what;
    Selections selections;
    int score;
    std::u16string_view grade;
};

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

constexpr int kOne = 1, kTwoThree = 2, kFourPlus = 3;
constexpr int kCurrent = 1, kOneYear = 2, kTwoYear = 3, kThreeYear = 4, kSevenYear = 6;

INSTANTIATE_TEST_SUITE_P(
    Examples, Grade,
    testing::Values(GradeCase{"all None", With({}), 670, u"A+"},
                    GradeCase{"RE 30 days 1", With({{1007, kOne}}), 650, u"A"},
                    GradeCase{"RE 30 days 2-3", With({{1007, kTwoThree}}), 620, u"B"},
                    GradeCase{"RE 30 days 4+", With({{1007, kFourPlus}}), 570, u"C-"},
                    GradeCase{"RE 90+ days 1", With({{1013, kOne}}), 530, u"F"},
                    GradeCase{"other 30 days 1", With({{1008, kOne}}), 670, u"A+"},
                    GradeCase{"other 30 days 2-3", With({{1008, kTwoThree}}), 650, u"A"},
                    GradeCase{"other 30 days 4+", With({{1008, kFourPlus}}), 640, u"A-"},
                    GradeCase{"other 60 days 1", With({{1014, kOne}}), 670, u"A+"},
                    GradeCase{"other 60 days 4+", With({{1014, kFourPlus}}), 650, u"A"},
                    GradeCase{"RE 30 days 2-3 and 60 days 1",
                              With({{1007, kTwoThree}, {1011, kOne}}), 550, u"D"},
                    GradeCase{"RE 30 days 1 and collections 2 year",
                              With({{1007, kOne}, {1021, kTwoYear}}), 630, u"B+"},
                    GradeCase{"foreclosure Current", With({{1017, kCurrent}}), 420, u"F"},
                    GradeCase{"bankruptcy Current", With({{1020, kCurrent}}), 420, u"F"},
                    GradeCase{"tax liens 3 year", With({{1022, kThreeYear}}), 640, u"A-"},
                    GradeCase{"foreclosure 7 year", With({{1017, kSevenYear}}), 670, u"A+"},
                    // 595 has no row: it shows the grade of the row below it.
                    GradeCase{"judgements 1 year", With({{1018, kOneYear}}), 595, u"C+"},
                    GradeCase{"chargeoffs 1 year", With({{1019, kOneYear}}), 595, u"C+"},
                    GradeCase{"collections 1 year", With({{1021, kOneYear}}), 595, u"C+"},
                    // Records are never added up, however many there are.
                    GradeCase{"two records Current", With({{1018, kCurrent}, {1021, kCurrent}}),
                              570, u"C-"},
                    GradeCase{"every list at its worst",
                              Selections{3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1}, -150, u"F"}));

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

TEST(CreditGradeLists, ItemsAndWeightsAgree) {
    EXPECT_EQ(ChoicesOf(ChoiceKind::Count).size(), 4u);
    EXPECT_EQ(ChoicesOf(ChoiceKind::Age).size(), 7u);
    EXPECT_EQ(ChoicesOf(ChoiceKind::Age)[1], u"Current");
    // The page's member order: real estate 1007, 1011-1013; other loans 1008,
    // 1014-1016; records 1017-1022.
    const int ids[] = {1007, 1011, 1012, 1013, 1008, 1014, 1015,
                       1016, 1017, 1018, 1019, 1020, 1021, 1022};
    for (std::size_t i = 0; i < kCreditGradeListCount; ++i)
        EXPECT_EQ(kCreditGradeLists[i].controlId, ids[i]);
}

TEST(ComputeScore, SelectionOutsideTheItemsWeighsAsNone) {
    EXPECT_EQ(ComputeScore(With({{1007, -1}, {1017, 7}})), 670);
    // "None" in the other loans' 30-day list is worth 20 points, also here.
    EXPECT_EQ(ComputeScore(With({{1008, -1}, {1016, kFourPlus}})), 590);
}

} // namespace
