#include "calculators/CCredCalcDialog.h"

#include "calculators/CredCalcTemplate.h"
#include "calculators/logic/CalculatorPrintouts.h"
#include "calculators/logic/CreditGrade.h"
#include "common/PrintJob.h"
#include "platform/SvgPicture.h"

#include <array>

namespace {
constexpr int kGradeFontPoints = 15;

// Each list's label, and the group it belongs to, as a screen reader should
// announce them: several lists share a label text and their labels do not all
// come right before them in tab order. Same order as kCreditGradeLists.
struct ListName {
    const char16_t* label;
    const char16_t* group;
};
constexpr std::array<ListName, kCreditGradeListCount> kListNames = {{
    {u"30 Days Late", u"Real Estate Loans"},
    {u"60 Days Late", u"Real Estate Loans"},
    {u"90 Days Late", u"Real Estate Loans"},
    {u"90+ Days Late", u"Real Estate Loans"},
    {u"30 Days Late", u"Other Loans"},
    {u"60 Days Late", u"Other Loans"},
    {u"90 Days Late", u"Other Loans"},
    {u"90+ Days Late", u"Other Loans"},
    {u"Real Estate Foreclosure", u"Judgements Collections"},
    {u"Creditor Judgements", u"Judgements Collections"},
    {u"Creditor Chargeoffs", u"Judgements Collections"},
    {u"Personal Bankruptcy", u"Judgements Collections"},
    {u"Collections", u"Judgements Collections"},
    {u"Tax Liens", u"Judgements Collections"},
}};
} // namespace

CCredCalcDialog::CCredCalcDialog(QWidget* parent) : ChildPage(CredCalcTemplate(), parent) {}

void CCredCalcDialog::OnInitDialog() {
    bindStandardCommands(CredCalcId::Back);
    on(CredCalcId::Print, Notification::Clicked, &CCredCalcDialog::OnPrint);
    on(CredCalcId::Reset, Notification::Clicked, &CCredCalcDialog::OnReset);

    for (std::size_t i = 0; i < kCreditGradeLists.size(); ++i) {
        const CreditGradeList& list = kCreditGradeLists[i];
        addListItems(list.controlId, ChoicesOf(list.kind));
        setListSelection(list.controlId, kCreditGradeResetSelection);
        setItemAccessibleName(list.controlId, kListNames[i].label);
        setItemAccessibleDescription(list.controlId, kListNames[i].group);
        on(list.controlId, Notification::SelChange, &CCredCalcDialog::OnSelchangeCombo);
    }
    ShowGrade(ComputeScore());

    setItemFont(CredCalcId::Grade, MakeHeadingFont(kGradeFontPoints));
    setItemText(CredCalcId::Disclaimer, std::u16string(kCreditGradeDisclaimer));

    if (auto* scale = findChild<SvgPicture*>()) {
        scale->setAccessibleName(QStringLiteral("Credit Rating System"));
        scale->setAccessibleDescription(
            QStringLiteral("Grade scale from Good to Poor: A+, A, A-, B+, B, B-, C+, C-, F"));
    }
}

void CCredCalcDialog::ResetInputs() {
    for (const CreditGradeList& list : kCreditGradeLists) {
        setListSelection(list.controlId, kCreditGradeResetSelection);
    }
    ShowGrade(ComputeScore());
}

int CCredCalcDialog::ComputeScore() const {
    std::array<int, kCreditGradeListCount> selections{};
    for (std::size_t i = 0; i < kCreditGradeLists.size(); ++i) {
        selections[i] = listSelection(kCreditGradeLists[i].controlId);
    }
    return ::ComputeScore(selections);
}

void CCredCalcDialog::ShowGrade(int score) {
    setItemText(CredCalcId::Grade, GradeOfScore(score));
}

void CCredCalcDialog::OnSelchangeCombo() {
    ShowGrade(ComputeScore());
}

void CCredCalcDialog::OnReset() {
    ResetInputs();
}

void CCredCalcDialog::OnPrint() {
    RunPrintJob(this, CredCalcPrintout([this](int id) { return itemText(id); }));
}
