/*
 * Checks how inputs are announced to a screen reader. Every input on every page must carry a
 * non-empty label, the Credit Grade lists must be heard with their line and group, and a dialog's
 * labels must follow text changes and explicit names. announcedLabel imitates the reader: it joins
 * the names of all Label relations and otherwise falls back to the accessible name. A combo box
 * never falls back, because its name would be its current item.
 */
#include "HostFixture.h"

#include "platform/DatePicker.h"
#include "platform/Dialog.h"
#include "platform/ReportList.h"
#include "tests/support/PopupTemplate.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <set>
#include <utility>

namespace tallivant::ui {

namespace {
// Inputs are the widgets a user types into or chooses from: combo boxes, line and plain-text
// edits, date pickers and report lists.
bool isInput(QWidget* widget) {
    return qobject_cast<QComboBox*>(widget) != nullptr ||
           qobject_cast<QLineEdit*>(widget) != nullptr ||
           qobject_cast<QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<DatePicker*>(widget) != nullptr ||
           qobject_cast<ReportList*>(widget) != nullptr;
}

// What a screen reader on Linux says an input is: the texts it is labelled by,
// else its name, except that a drop-down list's name is its current item.
QString announcedLabel(QWidget* widget) {
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(widget);
    QStringList labels;
    for (const auto& [label, relation] : input->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    // A combo box without a Label relation returns the empty join, so the page test flags it
    // rather than accepting its current item.
    if (!labels.isEmpty() || input->role() == QAccessible::ComboBox) {
        return labels.join(u' ');
    }
    return input->text(QAccessible::Name);
}

// The inputs of a dialog as their children, in creation order.
std::vector<QWidget*> inputsOf(const QWidget& dialog) {
    std::vector<QWidget*> inputs;
    // Only direct children are searched, so inputs nested inside other child widgets are not
    // checked.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (isInput(child)) {
            inputs.push_back(child);
        }
    }
    return inputs;
}

class AccessibilityTest : public HostFixture {};
} // namespace

TEST_F(AccessibilityTest, EveryInputOnEveryPageIsAnnouncedWithALabel) {
    for (int number = 0; number < kPageCount; ++number) {
        ChildPage& page = host().page(static_cast<Page>(number));
        for (QWidget* input : inputsOf(page)) {
            const QString label = announcedLabel(input);
            // Trimmed, so a label of only spaces counts as missing.
            EXPECT_FALSE(label.trimmed().isEmpty())
                << "page " << number << ": " << input->metaObject()->className();
            if (auto* list = qobject_cast<QComboBox*>(input)) {
                // A list whose label equals its current item would only be announcing its value.
                EXPECT_NE(label, list->currentText()) << "page " << number;
            }
        }
    }
}

TEST_F(AccessibilityTest, CreditGradeListsAreHeardWithTheirLineAndGroup) {
    // A multiset, because the same line label, such as 30 Days Late, appears in two groups; the
    // group in the pair tells them apart.
    std::multiset<std::pair<QString, QString>> heard;
    for (QWidget* input : inputsOf(host().page(Page::CreditGrade))) {
        if (qobject_cast<QComboBox*>(input) != nullptr) {
            // The accessible description carries the group name.
            heard.emplace(announcedLabel(input), input->accessibleDescription());
        }
    }
    const QString realEstate = QStringLiteral("Real Estate Loans");
    const QString other = QStringLiteral("Other Loans");
    const QString judgements = QStringLiteral("Judgements Collections");
    const std::multiset<std::pair<QString, QString>> expected = {
        {QStringLiteral("30 Days Late"), realEstate},
        {QStringLiteral("60 Days Late"), realEstate},
        {QStringLiteral("90 Days Late"), realEstate},
        {QStringLiteral("90+ Days Late"), realEstate},
        {QStringLiteral("30 Days Late"), other},
        {QStringLiteral("60 Days Late"), other},
        {QStringLiteral("90 Days Late"), other},
        {QStringLiteral("90+ Days Late"), other},
        {QStringLiteral("Real Estate Foreclosure"), judgements},
        {QStringLiteral("Creditor Judgements"), judgements},
        {QStringLiteral("Creditor Chargeoffs"), judgements},
        {QStringLiteral("Personal Bankruptcy"), judgements},
        {QStringLiteral("Collections"), judgements},
        {QStringLiteral("Tax Liens"), judgements},
    };
    EXPECT_EQ(heard, expected);
}

TEST(DialogAccessibilityTest, LabelsFollowTheirTextAndAnExplicitNameFindsItsLabel) {
    using namespace ControlFlag;
    // The first label sits just left of its list. The second, at y 60, is far from its list at x
    // 150, y 25, so only an explicit name can tie them.
    Dialog dialog(
        PopupTemplate(1, 200, 100,
                      {
                          {ControlKind::StaticText, 10, u"Bureau:", 5, 5, 40, 12, AlignRight, u""},
                          {ControlKind::DropDownList, 11, u"", 50, 5, 60, 40, TabStop, u""},
                          {ControlKind::StaticText, 20, u"Type of Payment", 5, 60, 40, 12, 0, u""},
                          {ControlKind::DropDownList, 21, u"", 150, 25, 40, 40, TabStop, u""},
                      }));
    dialog.Create();
    auto* bureau = dialog.itemAs<QComboBox>(11);
    bureau->addItem(QStringLiteral("Equifax"));
    // The trailing colon is dropped both from the announced label and from the accessible name.
    EXPECT_EQ(announcedLabel(bureau), QStringLiteral("Bureau"));
    EXPECT_EQ(bureau->accessibleName(), QStringLiteral("Bureau"));
    // Changing the label's text updates both the relation's name and the list's accessible name.
    dialog.setItemText(10, u"Agency:");
    EXPECT_EQ(announcedLabel(bureau), QStringLiteral("Agency"));
    EXPECT_EQ(bureau->accessibleName(), QStringLiteral("Agency"));

    // Nowhere near its label: the page names it, and the name ties it to the label.
    auto* type = dialog.itemAs<QComboBox>(21);
    dialog.setItemAccessibleName(21, u"Type of Payment");
    EXPECT_EQ(announcedLabel(type), QStringLiteral("Type of Payment"));
}

} // namespace tallivant::ui
