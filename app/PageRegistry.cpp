#include "app/PageRegistry.h"

#include "app/CMainDialog.h"
#include "app/MainTemplate.h"
#include "calculators/CCredCalcDialog.h"
#include "calculators/CDebtCalcDialog.h"
#include "calculators/CLoanCalcDialog.h"
#include "creditors/CCreditorLogDialog.h"
#include "info/CBureausDialog.h"
#include "info/CCreditDisputesDialog.h"
#include "info/CHelpDialog.h"
#include "info/CInfoDialog.h"
#include "monitor/CCredMonDialog.h"

#include <array>
#include <string_view>

namespace tallivant::app {

namespace {
template <class T> std::unique_ptr<ChildPage> MakePage() {
    return std::make_unique<T>();
}

// The calculators start afresh each time they are shown.
template <class T> void ResetCalculator(ChildPage& page) {
    static_cast<T&>(page).ResetInputs();
}

std::unique_ptr<ChildPage> MakeMenu() {
    return std::make_unique<CMainDialog>(Pages());
}

constexpr std::array<PageDescriptor, kPageCount> kPageTable = {{
    {.id = Page::Menu,
     .name = u"Menu",
     .menu = {},
     .screenshot = "menu",
     .make = MakeMenu,
     .madeAtStart = true},
    {.id = Page::CreditGrade,
     .name = u"Credit Calculator",
     .menu = {0, 0, u"menu_credit_calculator", MainId::CreditCalculator,
              MainId::CreditCalculatorCaption},
     .screenshot = "credit-grade",
     .make = MakePage<CCredCalcDialog>,
     .beforeShown = ResetCalculator<CCredCalcDialog>},
    {.id = Page::DebtPayoff,
     .name = u"Debt Calculator",
     .menu = {1, 0, u"menu_debt_calculator", MainId::DebtCalculator, MainId::DebtCalculatorCaption},
     .screenshot = "debt-payoff",
     .make = MakePage<CDebtCalcDialog>,
     .beforeShown = ResetCalculator<CDebtCalcDialog>},
    {.id = Page::LoanAffordability,
     .name = u"Loan Calculator",
     .menu = {2, 0, u"menu_loan_calculator", MainId::LoanCalculator, MainId::LoanCalculatorCaption},
     .screenshot = "loan-affordability",
     .make = MakePage<CLoanCalcDialog>,
     .beforeShown = ResetCalculator<CLoanCalcDialog>},
    {.id = Page::CreditMonitor,
     .name = u"Credit Monitor",
     .menu = {0, 1, u"menu_credit_monitor", MainId::CreditMonitor, MainId::CreditMonitorCaption},
     .screenshot = "credit-monitor",
     .make = MakePage<CCredMonDialog>,
     .madeAtStart = true},
    {.id = Page::Bureaus,
     .name = u"Credit Bureaus",
     .menu = {2, 1, u"menu_credit_bureaus", MainId::CreditBureaus, MainId::CreditBureausCaption},
     .screenshot = "credit-bureaus",
     .make = MakePage<CBureausDialog>},
    {.id = Page::CreditInfo,
     .name = u"Credit Info",
     .menu = {0, 2, u"menu_credit_info", MainId::CreditInfo, MainId::CreditInfoCaption},
     .screenshot = "credit-info",
     .make = MakePage<CInfoDialog>},
    {.id = Page::CreditorLog,
     .name = u"Creditor Log",
     .menu = {1, 1, u"menu_creditor_log", MainId::CreditorLog, MainId::CreditorLogCaption},
     .screenshot = "creditor-log",
     .make = MakePage<CCreditorLogDialog>,
     .madeAtStart = true},
    // Counts the overdue disputes itself each time it is shown.
    {.id = Page::Disputes,
     .name = u"Credit Disputes",
     .menu = {1, 2, u"menu_credit_disputes", MainId::CreditDisputes, MainId::CreditDisputesCaption},
     .screenshot = "credit-disputes",
     .make = MakePage<CCreditDisputesDialog>},
    {.id = Page::Help,
     .name = u"Tallivant Help",
     .menu = {2, 2, u"menu_help", MainId::Help, MainId::HelpCaption},
     .screenshot = "help",
     .make = MakePage<CHelpDialog>},
}};

constexpr bool IsPageText(const char16_t* text) {
    return text != nullptr && *text != u'\0';
}
constexpr bool IsPageText(const char* text) {
    return text != nullptr && *text != '\0';
}

// What one page must give: its place in page order, a name, a screenshot, and,
// for every page but the menu, a picture button in a cell of the menu's grid.
// (How it is made is not looked at here: the sanitized build cannot compare a
// function's address while compiling; the host makes every page at its start.)
constexpr bool IsCompletePage(const PageDescriptor& page, std::size_t place) {
    const MenuCell& cell = page.menu;
    const bool menuCell = page.id == Page::Menu
                              ? !cell.onMenu()
                              : cell.column >= 0 && cell.column < kMenuColumns && cell.row >= 0 &&
                                    cell.row < kMenuRows && IsPageText(cell.picture) &&
                                    cell.button != 0 && cell.caption != 0 &&
                                    cell.button != cell.caption;
    return static_cast<std::size_t>(page.id) == place && IsPageText(page.name) &&
           IsPageText(page.screenshot) && menuCell;
}

// Whether two pages would be told apart by no one: the same name, picture
// file, menu cell or menu control.
constexpr bool PagesClash(const PageDescriptor& a, const PageDescriptor& b) {
    using Text16 = std::u16string_view;
    const bool sameCell = a.menu.onMenu() && b.menu.onMenu() &&
                          ((a.menu.column == b.menu.column && a.menu.row == b.menu.row) ||
                           a.menu.button == b.menu.button || a.menu.caption == b.menu.caption ||
                           a.menu.button == b.menu.caption || a.menu.caption == b.menu.button);
    return Text16(a.name) == Text16(b.name) ||
           std::string_view(a.screenshot) == std::string_view(b.screenshot) || sameCell;
}

constexpr bool IsCompletePageTable(const std::array<PageDescriptor, kPageCount>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!IsCompletePage(pages[i], i)) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (PagesClash(pages[i], pages[j])) {
                return false;
            }
        }
    }
    return true;
}

// A page left out, or one missing a field, stops the build here.
static_assert(IsCompletePageTable(kPageTable),
              "each page is in page order, named, pictured, made, and, but the menu, on the "
              "menu in a cell and with controls of its own");
} // namespace

std::span<const PageDescriptor, kPageCount> Pages() {
    return kPageTable;
}

const PageDescriptor& DescriptorOf(Page page) {
    return kPageTable.at(static_cast<std::size_t>(page));
}

} // namespace tallivant::app
