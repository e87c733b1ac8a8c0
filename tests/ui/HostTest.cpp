#include "HostFixture.h"

#include "platform/StaticText.h"

#include <QPushButton>

namespace {
struct MenuButton {
    int id;
    int page;
    const char* caption;
};
constexpr MenuButton kMenu[] = {
    {1000, 1, "Credit Calculator"}, {1001, 2, "Debt Calculator"}, {1002, 3, "Loan Calculator"},
    {1003, 4, "Credit Monitor"},    {1006, 7, "Creditor Log"},    {1004, 5, "Credit Bureaus"},
    {1005, 6, "Credit Info"},       {1008, 8, "Credit Disputes"}, {1009, 9, "Tallivant Help"},
};
// Back button of each page 1..9.
constexpr int kBackIds[] = {1006, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
} // namespace

TEST_F(HostFixture, StartsOnTheMenuWithTheCaption) {
    EXPECT_EQ(host().visiblePage(), 0);
    EXPECT_EQ(host().windowTitle(), QStringLiteral("Tallivant"));
    EXPECT_EQ(host().size(), QSize(495, 406));
    EXPECT_TRUE(host().page(0).isVisible());
}

TEST_F(HostFixture, SwitchPageShowsExactlyOnePageOrNone) {
    const struct {
        int asked;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3},   {4, 4},   {5, 5}, {6, 6},
                 {7, 7}, {8, 8}, {9, 9}, {10, -1}, {-1, -1}, {9, 9}};
    for (const auto& c : cases) {
        host().SwitchPage(c.asked);
        EXPECT_EQ(host().visiblePage(), c.shown) << "asked for " << c.asked;
        int visible = 0;
        for (int i = 0; i < CTallivantDlg::kPageCount; ++i) {
            visible += host().page(i).isVisibleTo(&host()) ? 1 : 0;
        }
        EXPECT_EQ(visible, c.shown < 0 ? 0 : 1) << "asked for " << c.asked;
    }
    // Asking for the visible page again shows it again.
    host().SwitchPage(9);
    EXPECT_EQ(host().visiblePage(), 9);
}

TEST_F(HostFixture, MenuButtonsOpenTheirPagesAndBackReturns) {
    auto& menu = host().page(0);
    for (const MenuButton& button : kMenu) {
        host().SwitchPage(0);
        menu.itemAs<QPushButton>(button.id)->click();
        EXPECT_EQ(host().visiblePage(), button.page) << button.caption;
        auto& page = host().page(button.page);
        page.itemAs<QPushButton>(kBackIds[button.page - 1])->click();
        EXPECT_EQ(host().visiblePage(), 0) << button.caption;
    }
}

TEST_F(HostFixture, MenuCaptionsReplacePlaceholdersAndNameTheButtons) {
    auto& menu = host().page(0);
    const int captionIds[] = {1040, 1041, 1042, 1043, 1046, 1044, 1045, 1047, 1048};
    for (std::size_t i = 0; i < std::size(kMenu); ++i) {
        const QString caption = QString::fromLatin1(kMenu[i].caption);
        EXPECT_EQ(menu.itemAs<StaticText>(captionIds[i])->text(), caption);
        EXPECT_EQ(menu.item(kMenu[i].id)->accessibleName(), caption);
        EXPECT_EQ(menu.item(captionIds[i])->font().pixelSize(), 19);
    }
}

TEST_F(HostFixture, TabOrderFollowsTheGrid) {
    auto& menu = host().page(0);
    host().SwitchPage(0);
    QWidget* focus = menu.item(1000);
    focus->setFocus();
    for (std::size_t i = 1; i < std::size(kMenu); ++i) {
        focus = focus->nextInFocusChain();
        while (focus->focusPolicy() == Qt::NoFocus || focus->focusPolicy() == Qt::ClickFocus) {
            focus = focus->nextInFocusChain();
        }
        EXPECT_EQ(focus, menu.item(kMenu[i].id)) << i;
    }
}

TEST_F(HostFixture, EnterAndEscapeInsideAPageChangeNothing) {
    for (int page = 0; page < CTallivantDlg::kPageCount; ++page) {
        host().SwitchPage(page);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            pressKey(key);
            EXPECT_TRUE(host().isVisible()) << "page " << page;
            EXPECT_EQ(host().visiblePage(), page) << "page " << page;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(HostFixture, ClosingTheWindowEndsTheLoop) {
    host().close();
    EXPECT_FALSE(host().isVisible());
    EXPECT_EQ(host().result(), QDialog::Rejected);
}
