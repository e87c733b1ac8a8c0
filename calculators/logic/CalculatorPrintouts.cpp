#include "calculators/logic/CalculatorPrintouts.h"

#include "common/logic/PrintFonts.h"

#include <initializer_list>

namespace {
// A row of a print-out table: a fixed label, followed by the text of the control
// when there is one.
struct Line {
    PrintFont font;
    int x;
    int y;
    const char16_t* label;
    int controlId = 0;
};

PrintLayout onePage(const char16_t* documentName, std::initializer_list<Line> lines,
                    const ControlText& text) {
    PrintLayout layout;
    layout.documentName = documentName;
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    PrintPage& page = layout.pages.emplace_back();
    for (const Line& line : lines) {
        std::u16string printed = line.label;
        if (line.controlId != 0) {
            printed += text(line.controlId);
        }
        page.texts.push_back({line.x, line.y, line.font, std::move(printed), {}});
    }
    return layout;
}

constexpr PrintFont kBody = PrintFont::Body;
constexpr PrintFont kTitle = PrintFont::Title;
} // namespace

PrintLayout CredCalcPrintout(const ControlText& text) {
    return onePage(u"CredCalc",
                   {
                       {kBody, 100, -100, u"Real Estate Loans"},
                       {kBody, 150, -160, u"30 Days Late: ", 1007},
                       {kBody, 150, -220, u"60 Days Late: ", 1011},
                       {kBody, 150, -280, u"90 Days Late: ", 1012},
                       {kBody, 150, -340, u"90+ Days Late: ", 1013},
                       {kBody, 100, -400, u"Other Loans"},
                       {kBody, 150, -460, u"30 Days Late: ", 1008},
                       {kBody, 150, -520, u"60 Days Late: ", 1014},
                       {kBody, 150, -580, u"90 Days Late: ", 1015},
                       {kBody, 150, -640, u"90+ Days Late: ", 1016},
                       {kBody, 100, -700, u"Judgements Collections"},
                       {kBody, 150, -760, u"Real Estate Foreclosure: ", 1017},
                       {kBody, 150, -820, u"Creditor Judgements: ", 1018},
                       {kBody, 150, -880, u"Creditor Chargeoffs: ", 1019},
                       {kBody, 150, -940, u"Personal Bankruptcy: ", 1020},
                       {kBody, 150, -1000, u"Collections: ", 1021},
                       {kBody, 150, -1060, u"Tax Liens: ", 1022},
                       {kTitle, 100, -1120, u"Credit Grade: ", 1023},
                   },
                   text);
}

PrintLayout DebtCalcPrintout(const ControlText& text) {
    return onePage(u"DebtCalc",
                   {
                       {kBody, 100, -100, u"Monthly Payment: ", 1027},
                       {kBody, 100, -160, u"Interest Percentage: ", 1028},
                       {kBody, 100, -220, u"Remained Prin Bal: ", 1029},
                       {kBody, 100, -280, u"Type of Payment: ", 1011},
                       {kTitle, 100, -360, u"Interest Paid per Month: ", 1030},
                       {kTitle, 100, -420, u"Months Left: ", 1031},
                   },
                   text);
}

PrintLayout LoanCalcPrintout(const ControlText& text) {
    return onePage(u"LoanCalc",
                   {
                       {kBody, 100, -100, u"Monthly Income"},
                       {kBody, 150, -160, u"Salary / Wages: ", 1031},
                       {kBody, 150, -220, u"Other Income: ", 1032},
                       {kBody, 100, -280, u"Monthly Housing Expenses"},
                       {kBody, 150, -340, u"Property Taxes: ", 1033},
                       {kBody, 150, -400, u"Hazard Insurance: ", 1034},
                       {kBody, 100, -460, u"Other Monthly Expenses"},
                       {kBody, 150, -520, u"Auto Payment: ", 1035},
                       {kBody, 150, -580, u"Credit Cards and Other Payments: ", 1036},
                       {kBody, 100, -640, u"LoanTerm and Interest Rate"},
                       {kBody, 150, -700, u"Loan Term (Yrs): ", 1037},
                       {kBody, 150, -760, u"Interest rate (%): ", 1038},
                       {kTitle, 100, -820, u"Result"},
                       {kTitle, 150, -880, u"Max. Payment: ", 1039},
                       {kTitle, 150, -940, u"Max. Loan Amount: ", 1040},
                   },
                   text);
}
