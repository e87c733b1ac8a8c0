/*
 * Checks that the control classifier maps each row kind of a popup template to the right
 * alternative of its control variant, and that text set on each kind reads back as expected.
 * everyKind builds one dialog template holding one row of each of nine kinds, each with its own
 * id. Each test creates a Dialog from that template, calls Create, and then finds each widget by
 * id. kindIndex gives the variant index a given widget type should produce, so the classifier's
 * result can be compared without holding a real widget.
 */
#include "platform/Controls.h"

#include "platform/DatePicker.h"
#include "platform/Dialog.h"
#include "platform/ReportList.h"
#include "platform/StaticText.h"
#include "platform/SvgPicture.h"
#include "platform/logic/ControlRows.h"
#include "tests/support/PopupTemplate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace tallivant::ui {

namespace {
namespace EveryKindId {
// Ids run from 10 upward, so Group is 11 and Date is 18; each is distinct, so item(id) finds
// exactly one row.
enum : int { Button = 10, Group, Label, Picture, Line, Lines, DropDown, Report, Date };
} // namespace EveryKindId

// Picture takes its id as the last argument, unlike the other rows. The edits differ only in
// MultiLine, which is what splits Line from Lines.
DialogTemplate everyKind() {
    using namespace ControlFlag;
    return PopupTemplate(
        1, 300, 200,
        {
            Rows::Button(EveryKindId::Button, u"&Go", {5, 5, 40, 14}),
            Rows::Group(EveryKindId::Group, u"Frame", {5, 25, 100, 40}),
            Rows::Text(EveryKindId::Label, u"Name:", {10, 35, 30, 8}),
            Rows::Picture(u"grade_scale", {120, 5, 50, 20}, EveryKindId::Picture),
            Rows::Edit(EveryKindId::Line, {45, 35, 50, 12}, TabStop | Border),
            Rows::Edit(EveryKindId::Lines, {5, 70, 100, 30}, TabStop | Border | MultiLine),
            Rows::DropDown(EveryKindId::DropDown, {120, 30, 60, 60}, TabStop),
            Rows::Report(EveryKindId::Report, {5, 105, 150, 50}, TabStop),
            Rows::DatePicker(EveryKindId::Date, {160, 105, 60, 12}, TabStop),
        });
}

template <class Kind> std::size_t kindIndex() {
    // A Control is built from a null pointer of Kind, so index() is the alternative that pointer
    // type selects, with no widget needed.
    return Control(static_cast<Kind*>(nullptr)).index();
}
} // namespace

// Every job over the controls asks controlOf what a control is; a control it
// does not know would be skipped by all of them at once.
TEST(ControlsTest, EveryRowOfATemplateIsAControlOfItsKind) {
    Dialog dialog(everyKind());
    // Create is called before any item lookup by id.
    dialog.Create();
    const struct {
        int id;
        std::size_t kind;
    } cases[] = {
        {EveryKindId::Button, kindIndex<QPushButton>()},
        {EveryKindId::Group, kindIndex<QGroupBox>()},
        {EveryKindId::Label, kindIndex<StaticText>()},
        {EveryKindId::Picture, kindIndex<SvgPicture>()},
        {EveryKindId::Line, kindIndex<QLineEdit>()},
        {EveryKindId::Lines, kindIndex<QPlainTextEdit>()},
        {EveryKindId::DropDown, kindIndex<QComboBox>()},
        {EveryKindId::Report, kindIndex<ReportList>()},
        {EveryKindId::Date, kindIndex<DatePicker>()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controlOf(dialog.item(c.id)).index(), c.kind) << "control " << c.id;
    }
    // Neither the dialog itself nor a null pointer is a known control, so both land in monostate.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(controlOf(&dialog)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(controlOf(nullptr)));
}

TEST(ControlsTest, EachKindReadsBackTheTextItWasGivenOrHasNone) {
    Dialog dialog(everyKind());
    dialog.Create();
    const std::array<std::u16string_view, 2> items = {u"One", u"Two"};
    // The drop-down gets two items and selects index 1, so its case reads "Two" even though it is
    // given "Three".
    dialog.addListItems(EveryKindId::DropDown, items);
    dialog.setListSelection(EveryKindId::DropDown, 1);
    const struct {
        int id;
        std::u16string_view given;
        std::u16string_view read;
    } cases[] = {
        {EveryKindId::Button, u"&Stop", u"&Stop"},
        {EveryKindId::Group, u"Terms", u"Terms"},
        {EveryKindId::Label, u"Agency:", u"Agency:"},
        {EveryKindId::Line, u" 42 ", u" 42 "},
        {EveryKindId::Lines, u"a\r\n\u00a0b", u"a\r\n\u00a0b"},
        // A drop-down list shows its selected item whatever it is given.
        {EveryKindId::DropDown, u"Three", u"Two"},
        {EveryKindId::Picture, u"x", u""},
        {EveryKindId::Report, u"x", u""},
        {EveryKindId::Date, u"x", u""},
    };
    // Each case is set and then read back at once. Picture, Report and Date read empty whatever
    // they are given.
    for (const auto& c : cases) {
        dialog.setItemText(c.id, c.given);
        EXPECT_EQ(dialog.itemText(c.id), c.read) << "control " << c.id;
    }
}

} // namespace tallivant::ui
