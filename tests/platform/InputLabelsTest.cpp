/*
 * Tests FindInputLabels, which returns one InputLabel for each control in the template. Each entry
 * holds the index of the text that names that control (-1 for none) and, for some controls, the
 * group box it sits in. Labels are matched by where they are on screen: a text on the same line to
 * the left, or a one-line text just above. Tab order is used only as a fallback. Links, hidden
 * texts, texts already used and far-off headings name nothing.
 */
#include "platform/logic/InputLabels.h"
#include "platform/logic/ControlRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallivant::platform {

using namespace test_support;

using namespace Rows;
using ControlFlag::AlignRight;
using ControlFlag::CenterVertically;
using ControlFlag::Hidden;
using ControlFlag::MultiLine;
using ControlFlag::Notify;
using ControlFlag::TabStop;

namespace {
// Every grid label uses this flag. The label and its list are drawn at different heights (12
// against 14 or 17) but on the same row.
constexpr std::uint32_t kLine = CenterVertically;

// The label index found for each control, -1 for none.
std::vector<int> labelsOf(const std::vector<ControlTemplate>& controls) {
    std::vector<int> found;
    for (const InputLabel& label : FindInputLabels(controls)) {
        found.push_back(label.label);
    }
    return found;
}
} // namespace

TEST(InputLabelsTest, AGridOfListsIsNamedByPlaceNotByTabOrder) {
    // Two groups: in the second, all labels come before all lists in tab order.
    const std::vector<ControlTemplate> controls = {
        Group(u"Real Estate Loans", {10, 2, 130, 45}),
        DropDown(1, {80, 15, 50, 17}, TabStop),
        Label(u"30 Days Late", {25, 15, 50, 12}, kLine),
        Label(u"60 Days Late", {25, 30, 50, 12}, kLine),
        DropDown(2, {80, 30, 50, 14}, TabStop),
        Group(u"Other Loans", {10, 55, 130, 45}),
        Label(u"30 Days Late", {25, 65, 50, 12}, kLine),
        Label(u"60 Days Late", {25, 80, 50, 12}, kLine),
        DropDown(3, {80, 65, 50, 17}, TabStop),
        DropDown(4, {80, 80, 50, 14}, TabStop),
    };
    // Each list takes the label on its own row (index 2 at y 15, index 3 at y 30, and so on), even
    // in the second group, where both labels come before both lists. Groups and labels get -1.
    EXPECT_EQ(labelsOf(controls), (std::vector<int>{-1, 2, -1, -1, 3, -1, -1, -1, 6, 7}));
    const std::vector<InputLabel> found = FindInputLabels(controls);
    for (int list : {1, 4}) {
        // The group field holds the index of the enclosing group box: controls 1 and 4 are in the
        // box at index 0.
        EXPECT_EQ(found[static_cast<std::size_t>(list)].group, 0);
    }
    for (int list : {8, 9}) {
        EXPECT_EQ(found[static_cast<std::size_t>(list)].group, 5);
    }
}

TEST(InputLabelsTest, PlacesAndFallbacks) {
    const struct {
        const char* what;
        std::vector<ControlTemplate> controls;
        int input;
        int label; // -1: none
    } cases[] = {
        {"right-aligned label ending a little past the box",
         {Edit(1, {50, 5, 60, 12}, TabStop), Label(u"Amount:", {5, 5, 47, 10}, AlignRight)},
         0,
         1},
        {"the nearer of two texts on the line",
         {Label(u"Far", {0, 5, 20, 12}), Label(u"Near", {30, 5, 20, 12}),
          Edit(1, {55, 5, 40, 12}, TabStop)},
         2,
         1},
        {"a taller label beside its box",
         {Label(u"Credit Cards and Other Payments", {175, 75, 60, 16}),
          Edit(1, {250, 75, 40, 12}, TabStop)},
         1,
         0},
        {"a one-line text just above",
         {Label(u"Notes", {10, 40, 40, 10}), Edit(1, {10, 52, 150, 40}, TabStop | MultiLine)},
         1,
         0},
        {"the filter's label stays with the filter, not the list under it",
         {Label(u"Bureau", {20, 5, 30, 12}, AlignRight), DropDown(1, {60, 5, 60, 15}, TabStop),
          Report(2, {15, 25, 300, 150}, TabStop)},
         2,
         -1},
        {"a link names nothing",
         {Label(u"www.example.org", {5, 5, 60, 12}, Notify), Edit(1, {70, 5, 60, 12}, TabStop)},
         1,
         -1},
        {"a hidden text names nothing",
         {Label(u"Hidden", {5, 5, 60, 12}, Hidden), Edit(1, {70, 5, 60, 12}, TabStop)},
         1,
         -1},
        {"too far left: the text before it in tab order, once",
         {Label(u"Amount", {5, 5, 20, 12}), Edit(1, {100, 5, 60, 12}, TabStop)},
         1,
         0},
        {"a text already naming a box by place names no other",
         {Label(u"Count:", {5, 25, 40, 10}), Edit(1, {50, 25, 60, 12}, TabStop),
          Edit(2, {50, 45, 60, 12}, TabStop)},
         2,
         -1},
        {"a heading far above is no label",
         {Edit(1, {50, 80, 60, 12}, TabStop), Label(u"Heading", {10, 5, 200, 12})},
         0,
         -1},
    };
    for (const auto& c : cases) {
        const InputLabel found = FindInputLabels(c.controls)[static_cast<std::size_t>(c.input)];
        EXPECT_EQ(found.label, c.label) << c.what;
    }
}

} // namespace tallivant::platform
