/*
 * Checks the program's host window from the menu outward: its start state, the accessible name of
 * every page, that SwitchPage shows one page or none, that each menu button opens its page and
 * Back returns, the caption texts and fonts, the tab order of the grid, and how Enter and Escape
 * behave. The kMenu table drives the menu tests and fixes the grid order that tab order must
 * follow. backButton finds a page's way back by its visible text, so a renamed Back button fails
 * these tests.
 */
#include "HostFixture.h"

#include "app/MainTemplate.h"
#include "app/PageRegistry.h"
#include "platform/StaticText.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace tallivant::ui {

namespace {
// One menu cell: id is the button, caption the static text beside it, page where the button leads,
// and text both the caption's expected text and the button's accessible name.
struct MenuButton {
    int id;
    int caption;
    Page page;
    const char* text;
};
// In grid order, row by row.
constexpr MenuButton kMenu[] = {
    {MainId::CreditCalculator, MainId::CreditCalculatorCaption, Page::CreditGrade,
     "Credit Calculator"},
    {MainId::DebtCalculator, MainId::DebtCalculatorCaption, Page::DebtPayoff, "Debt Calculator"},
    {MainId::LoanCalculator, MainId::LoanCalculatorCaption, Page::LoanAffordability,
     "Loan Calculator"},
    {MainId::CreditMonitor, MainId::CreditMonitorCaption, Page::CreditMonitor, "Credit Monitor"},
    {MainId::CreditorLog, MainId::CreditorLogCaption, Page::CreditorLog, "Creditor Log"},
    {MainId::CreditBureaus, MainId::CreditBureausCaption, Page::Bureaus, "Credit Bureaus"},
    {MainId::CreditInfo, MainId::CreditInfoCaption, Page::CreditInfo, "Credit Info"},
    {MainId::CreditDisputes, MainId::CreditDisputesCaption, Page::Disputes, "Credit Disputes"},
    {MainId::Help, MainId::HelpCaption, Page::Help, "Tallivant Help"},
};

// A page's Back button, found as the user finds it: by its text.
QPushButton* backButton(ChildPage& page) {
    // Returns the first push button labelled exactly Back, or nullptr when the page has none;
    // callers assert on nullptr before clicking.
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Back")) {
            return button;
        }
    }
    return nullptr;
}
} // namespace

TEST_F(HostFixture, StartsOnTheMenuWithTheCaption) {
    EXPECT_EQ(host().visiblePage(), Page::Menu);
    EXPECT_EQ(host().windowTitle(), QStringLiteral("Tallivant"));
    EXPECT_EQ(host().size(), QSize(495, 406));
    EXPECT_TRUE(host().page(Page::Menu).isVisible());
}

TEST_F(HostFixture, EveryPageIsHeardByTheNameItsDescriptionGives) {
    for (const PageDescriptor& described : Pages()) {
        const QString name = host().page(described.id).accessibleName();
        EXPECT_FALSE(name.isEmpty()) << described.id;
        EXPECT_EQ(name, QString::fromUtf16(described.name)) << described.id;
    }
    EXPECT_EQ(host().page(Page::Menu).accessibleName(), QStringLiteral("Menu"));
}

TEST_F(HostFixture, SwitchPageShowsExactlyOnePageOrNone) {
    // shown is empty where no page should be visible, so the visible-page check and the count of
    // visible pages must both say none.
    const struct {
        Page asked;
        std::optional<Page> shown;
    } cases[] = {
        {Page::Menu, Page::Menu},
        {Page::CreditGrade, Page::CreditGrade},
        {Page::DebtPayoff, Page::DebtPayoff},
        {Page::LoanAffordability, Page::LoanAffordability},
        {Page::CreditMonitor, Page::CreditMonitor},
        {Page::Bureaus, Page::Bureaus},
        {Page::CreditInfo, Page::CreditInfo},
        {Page::CreditorLog, Page::CreditorLog},
        {Page::Disputes, Page::Disputes},
        {Page::Help, Page::Help},
        // Numbers that name no page leave the host empty.
        {Page{kPageCount}, std::nullopt},
        {Page{-1}, std::nullopt},
        {Page::Help, Page::Help},
    };
    for (const auto& c : cases) {
        host().SwitchPage(c.asked);
        EXPECT_EQ(host().visiblePage(), c.shown) << "asked for " << c.asked;
        int visible = 0;
        // Counts with isVisibleTo(&host()) over every valid page number, 0 to kPageCount - 1; for
        // Page::Bureaus exactly one page counts, for Page{-1} none does.
        for (int i = 0; i < kPageCount; ++i) {
            visible += host().page(static_cast<Page>(i)).isVisibleTo(&host()) ? 1 : 0;
        }
        EXPECT_EQ(visible, c.shown ? 1 : 0) << "asked for " << c.asked;
    }
    // Asking for the visible page again shows it again.
    host().SwitchPage(Page::Help);
    EXPECT_EQ(host().visiblePage(), Page::Help);
}

TEST_F(HostFixture, MenuButtonsOpenTheirPagesAndBackReturns) {
    auto& menu = host().page(Page::Menu);
    for (const MenuButton& button : kMenu) {
        // Each button starts from the menu, so one page's broken Back does not keep the next
        // button hidden.
        host().SwitchPage(Page::Menu);
        menu.itemAs<QPushButton>(button.id)->click();
        EXPECT_EQ(host().visiblePage(), button.page) << button.text;
        QPushButton* back = backButton(host().page(button.page));
        // ASSERT ends the test at the first page without Back instead of dereferencing nullptr.
        ASSERT_NE(back, nullptr) << button.text;
        back->click();
        EXPECT_EQ(host().visiblePage(), Page::Menu) << button.text;
    }
}

TEST_F(HostFixture, MenuCaptionsReplacePlaceholdersAndNameTheButtons) {
    auto& menu = host().page(Page::Menu);
    for (const MenuButton& button : kMenu) {
        const QString caption = QString::fromLatin1(button.text);
        EXPECT_EQ(menu.itemAs<StaticText>(button.caption)->text(), caption);
        EXPECT_EQ(menu.item(button.id)->accessibleName(), caption);
        EXPECT_EQ(menu.item(button.caption)->font().pixelSize(), 19);
    }
}

TEST_F(HostFixture, TabOrderFollowsTheGrid) {
    auto& menu = host().page(Page::Menu);
    host().SwitchPage(Page::Menu);
    QWidget* focus = menu.item(MainId::CreditCalculator);
    focus->setFocus();
    // Starts on the first grid button and follows the focus chain, skipping widgets that Tab never
    // stops on, so step i must land on kMenu[i]'s button; for i = 1 that is the Debt Calculator
    // button.
    for (std::size_t i = 1; i < std::size(kMenu); ++i) {
        focus = focus->nextInFocusChain();
        while (focus->focusPolicy() == Qt::NoFocus || focus->focusPolicy() == Qt::ClickFocus) {
            focus = focus->nextInFocusChain();
        }
        EXPECT_EQ(focus, menu.item(kMenu[i].id)) << i;
    }
}

TEST_F(HostFixture, EnterAndEscapeInsideAPageChangeNothing) {
    for (int number = 0; number < kPageCount; ++number) {
        const Page page = static_cast<Page>(number);
        host().SwitchPage(page);
        // A focused button takes Enter for itself; from anywhere else it is the page's.
        if (qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr) {
            host().page(page).setFocus();
        }
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // pressKey sends to the focus inside the host; none of Return, Enter or Escape may
            // close the host or leave the page, and no message box may appear either.
            pressKey(key);
            EXPECT_TRUE(host().isVisible()) << "page " << page;
            EXPECT_EQ(host().visiblePage(), page) << "page " << page;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(HostFixture, EnterOnAFocusedButtonPressesItOnTheMenuAndThePages) {
    // Return comes plain and keypad Enter with KeypadModifier, as a real keypad sends them.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [key, modifiers] : enters) {
        SCOPED_TRACE(key);
        host().SwitchPage(Page::Menu);
        QWidget* button = host().page(Page::Menu).item(MainId::CreditorLog);
        button->setFocus();
        // The key goes straight to the focused button, so the button itself must treat Enter as a
        // click.
        QTest::keyClick(button, key, modifiers);
        EXPECT_EQ(host().visiblePage(), Page::CreditorLog);
        QPushButton* back = backButton(host().page(Page::CreditorLog));
        ASSERT_NE(back, nullptr);
        back->setFocus();
        QTest::keyClick(back, key, modifiers);
        EXPECT_EQ(host().visiblePage(), Page::Menu);
    }
    // Enter on Back must not also reach the host and close it.
    EXPECT_TRUE(host().isVisible());
}

TEST_F(HostFixture, ClosingTheWindowEndsTheLoop) {
    host().close();
    EXPECT_FALSE(host().isVisible());
    // Closing counts as a rejection of the host dialog, not an accepted result.
    EXPECT_EQ(host().result(), QDialog::Rejected);
}

} // namespace tallivant::ui
