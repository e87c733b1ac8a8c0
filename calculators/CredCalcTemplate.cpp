/*
 * Builds the layout of the credit grade page once. It has fourteen drop-down lists in three
 * groups: real-estate late payments, other-loan late payments, and derogatory records. Below them
 * sit the read-only grade box, a bordered disclaimer text, a grade-scale picture, and the Back,
 * Print and Reset buttons. Rectangles are x, y, width and height, and each list shares its y with
 * its label. The ids come from CredCalcId, which the printout and the grade logic also use to find
 * these controls.
 */
#include "calculators/CredCalcTemplate.h"

#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

#include <cstdint>

namespace tallivant::calculators {

using namespace ControlFlag;

namespace {
// Every drop-down list on the page uses this style: reachable with Tab and able to scroll its
// items vertically.
constexpr std::uint32_t kList = TabStop | VScroll;
// Each label is 12 units high and centred vertically, so its text lines up with the list at the
// same y.
constexpr std::uint32_t kLabel = CenterVertically;
} // namespace

const DialogTemplate& CredCalcTemplate() {
    // A function-local static, so it is built on the first call and every later call returns the
    // same template. The list heights differ from row to row (17, 14, 13, 12 in the real-estate
    // group), but each list keeps its label's y.
    static const DialogTemplate dialog = ChildPageTemplate(
        130, {
                 Rows::Button(CredCalcId::Back, u"Back", {260, 220, 60, 20}),
                 Rows::Group(u"Real Estate Loans", {10, 2, 130, 75}),
                 Rows::DropDown(CredCalcId::RealEstate30Days, {80, 15, 50, 17}, kList),
                 Rows::Label(u"30 Days Late", {25, 15, 50, 12}, kLabel),
                 Rows::Label(u"60 Days Late", {25, 30, 50, 12}, kLabel),
                 Rows::DropDown(CredCalcId::RealEstate60Days, {80, 30, 50, 14}, kList),
                 Rows::Label(u"90 Days Late", {25, 45, 50, 12}, kLabel),
                 Rows::DropDown(CredCalcId::RealEstate90Days, {80, 45, 50, 13}, kList),
                 Rows::Label(u"90+ Days Late", {25, 60, 50, 12}, kLabel),
                 Rows::DropDown(CredCalcId::RealEstateOver90Days, {80, 60, 50, 12}, kList),
                 Rows::Group(u"Other Loans", {10, 85, 130, 75}),
                 Rows::Label(u"30 Days Late", {25, 95, 50, 12}, kLabel),
                 Rows::Label(u"60 Days Late", {25, 110, 50, 12}, kLabel),
                 Rows::Label(u"90 Days Late", {25, 125, 50, 12}, kLabel),
                 Rows::Label(u"90+ Days Late", {25, 140, 50, 12}, kLabel),
                 Rows::DropDown(CredCalcId::OtherLoans30Days, {80, 95, 50, 17}, kList),
                 Rows::DropDown(CredCalcId::OtherLoans60Days, {80, 110, 50, 14}, kList),
                 Rows::DropDown(CredCalcId::OtherLoans90Days, {80, 125, 50, 13}, kList),
                 Rows::DropDown(CredCalcId::OtherLoansOver90Days, {80, 140, 50, 12}, kList),
                 Rows::Group(u"Judgements Collections", {170, 2, 140, 105}),
                 // Wider than the labels below it (up to the combo box beside
                 // it) so that the whole text fits the dialog font.
                 Rows::Label(u"Real Estate Foreclosure", {175, 12, 79, 12}, kLabel),
                 Rows::DropDown(CredCalcId::Foreclosure, {255, 12, 50, 13}, kList),
                 Rows::Label(u"Creditor Judgements", {175, 27, 75, 12}, kLabel),
                 Rows::DropDown(CredCalcId::Judgements, {255, 27, 50, 14}, kList),
                 Rows::Label(u"Creditor Chargeoffs", {175, 42, 75, 12}, kLabel),
                 Rows::Label(u"Personal Bankruptcy", {175, 57, 75, 12}, kLabel),
                 Rows::Label(u"Collections", {175, 72, 75, 12}, kLabel),
                 Rows::Label(u"Tax Liens", {175, 87, 75, 12}, kLabel),
                 Rows::DropDown(CredCalcId::Chargeoffs, {255, 42, 50, 14}, kList),
                 Rows::DropDown(CredCalcId::Bankruptcy, {255, 57, 50, 14}, kList),
                 Rows::DropDown(CredCalcId::Collections, {255, 72, 50, 14}, kList),
                 Rows::DropDown(CredCalcId::TaxLiens, {255, 87, 50, 14}, kList),
                 Rows::Label(u"Credit Grade:", {200, 117, 45, 12}, kLabel),
                 Rows::Edit(CredCalcId::Grade, {250, 115, 30, 16},
                            ReadOnly | Border | AutoHScroll | TabStop),
                 Rows::Group(u"", {185, 107, 106, 28}),
                 Rows::Text(CredCalcId::Disclaimer, u"", {20, 175, 236, 40}, AlignCenter | Border),
                 Rows::Picture(u"grade_scale", {148, 148, 160, 24}),
                 Rows::Button(CredCalcId::Print, u"Print...", {50, 220, 60, 20}),
                 Rows::Label(u"Credit Rating System", {153, 138, 164, 10},
                             AlignCenter | CenterVertically),
                 Rows::Button(CredCalcId::Reset, u"Reset", {150, 220, 60, 20}),
             });
    // Returned by reference; the static outlives every caller, so the reference may be kept.
    return dialog;
}

} // namespace tallivant::calculators
