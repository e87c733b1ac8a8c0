/*
 * Turns each calculator page into a one-page print layout. Each calculator has a fixed table of
 * Line entries, each giving a font, a position and a label. onePage appends the named control's
 * current text to each label through the ControlText callback. Each printout function calls
 * onePage once with its own document name, and onePage sets the body and title fonts and builds
 * the single page.
 */
#include "calculators/logic/CalculatorPrintouts.h"

#include "calculators/CredCalcTemplate.h"
#include "calculators/DebtCalcTemplate.h"
#include "calculators/LoanCalcTemplate.h"
#include "common/logic/PrintFonts.h"
#include "platform/logic/ControlRows.h"

#include <initializer_list>

namespace tallivant::calculators {

namespace {
// A row of a print-out table: a fixed label, followed by the text of the control
// when there is one.
struct Line {
    // Chosen per line; each table below uses the title font only from its first result line on.
    PrintFont font;
    int x;
    int y;
    const char16_t* label;
    // Left at kNoId for a heading line, which prints its label alone and never calls the callback.
    int controlId = Rows::kNoId;
};

// Keeps the order of the lines, and calls the callback once for each line that names a control, at
// the moment the layout is built.
PrintLayout onePage(const char16_t* documentName, std::initializer_list<Line> lines,
                    const ControlText& text) {
    PrintLayout layout;
    layout.documentName = documentName;
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    // Exactly one page is added, before the loop, so the reference stays valid while texts are
    // pushed onto it.
    PrintPage& page = layout.pages.emplace_back();
    for (const Line& line : lines) {
        // The label is copied first, so the control text is appended directly after it, e.g. "Tax
        // Liens: " followed by the list's text.
        std::u16string printed = line.label;
        if (line.controlId != Rows::kNoId) {
            printed += text(line.controlId);
        }
        // The trailing {} leaves the entry's last field at its default.
        page.texts.push_back({line.x, line.y, line.font, std::move(printed), {}});
    }
    return layout;
}

// Short names for the two fonts the tables below use.
constexpr PrintFont kBody = PrintFont::Body;
constexpr PrintFont kTitle = PrintFont::Title;
} // namespace

// y starts at -100 and steps by -60 per line down to -1120; group headings sit at x 100 and their
// items at 150. Only the final grade line uses the title font.
PrintLayout CredCalcPrintout(const ControlText& text) {
    return onePage(u"CredCalc",
                   {
                       {kBody, 100, -100, u"Real Estate Loans"},
                       {kBody, 150, -160, u"30 Days Late: ", CredCalcId::RealEstate30Days},
                       {kBody, 150, -220, u"60 Days Late: ", CredCalcId::RealEstate60Days},
                       {kBody, 150, -280, u"90 Days Late: ", CredCalcId::RealEstate90Days},
                       {kBody, 150, -340, u"90+ Days Late: ", CredCalcId::RealEstateOver90Days},
                       {kBody, 100, -400, u"Other Loans"},
                       {kBody, 150, -460, u"30 Days Late: ", CredCalcId::OtherLoans30Days},
                       {kBody, 150, -520, u"60 Days Late: ", CredCalcId::OtherLoans60Days},
                       {kBody, 150, -580, u"90 Days Late: ", CredCalcId::OtherLoans90Days},
                       {kBody, 150, -640, u"90+ Days Late: ", CredCalcId::OtherLoansOver90Days},
                       {kBody, 100, -700, u"Judgements Collections"},
                       {kBody, 150, -760, u"Real Estate Foreclosure: ", CredCalcId::Foreclosure},
                       {kBody, 150, -820, u"Creditor Judgements: ", CredCalcId::Judgements},
                       {kBody, 150, -880, u"Creditor Chargeoffs: ", CredCalcId::Chargeoffs},
                       {kBody, 150, -940, u"Personal Bankruptcy: ", CredCalcId::Bankruptcy},
                       {kBody, 150, -1000, u"Collections: ", CredCalcId::Collections},
                       {kBody, 150, -1060, u"Tax Liens: ", CredCalcId::TaxLiens},
                       {kTitle, 100, -1120, u"Credit Grade: ", CredCalcId::Grade},
                   },
                   text);
}

// A flat list at x 100; the step from -280 to -360 is 80 rather than 60, which sets the two
// title-font result lines apart from the inputs.
PrintLayout DebtCalcPrintout(const ControlText& text) {
    return onePage(
        u"DebtCalc",
        {
            {kBody, 100, -100, u"Monthly Payment: ", DebtCalcId::MonthlyPayment},
            {kBody, 100, -160, u"Interest Percentage: ", DebtCalcId::InterestPercentage},
            {kBody, 100, -220, u"Remained Prin Bal: ", DebtCalcId::Balance},
            {kBody, 100, -280, u"Type of Payment: ", DebtCalcId::TypeOfPayment},
            {kTitle, 100, -360, u"Interest Paid per Month: ", DebtCalcId::InterestPerMonth},
            {kTitle, 100, -420, u"Months Left: ", DebtCalcId::MonthsLeft},
        },
        text);
}

// Same -60 steps from -100 to -940; the last three lines, from the "Result" heading on, use the
// title font.
PrintLayout LoanCalcPrintout(const ControlText& text) {
    return onePage(
        u"LoanCalc",
        {
            {kBody, 100, -100, u"Monthly Income"},
            {kBody, 150, -160, u"Salary / Wages: ", LoanCalcId::Salary},
            {kBody, 150, -220, u"Other Income: ", LoanCalcId::OtherIncome},
            {kBody, 100, -280, u"Monthly Housing Expenses"},
            {kBody, 150, -340, u"Property Taxes: ", LoanCalcId::PropertyTaxes},
            {kBody, 150, -400, u"Hazard Insurance: ", LoanCalcId::HazardInsurance},
            {kBody, 100, -460, u"Other Monthly Expenses"},
            {kBody, 150, -520, u"Auto Payment: ", LoanCalcId::AutoPayment},
            {kBody, 150, -580, u"Credit Cards and Other Payments: ", LoanCalcId::CreditCards},
            {kBody, 100, -640, u"LoanTerm and Interest Rate"},
            {kBody, 150, -700, u"Loan Term (Yrs): ", LoanCalcId::LoanTerm},
            {kBody, 150, -760, u"Interest rate (%): ", LoanCalcId::InterestRate},
            {kTitle, 100, -820, u"Result"},
            {kTitle, 150, -880, u"Max. Payment: ", LoanCalcId::MaxPayment},
            {kTitle, 150, -940, u"Max. Loan Amount: ", LoanCalcId::MaxLoanAmount},
        },
        text);
}

} // namespace tallivant::calculators
