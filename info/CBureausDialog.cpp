#include "info/CBureausDialog.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "info/logic/PageTexts.h"
#include "platform/Browser.h"
#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
constexpr int kEquifaxLink = 1035;
constexpr int kExperianLink = 1036;
constexpr int kTransUnionLink = 1037;
constexpr int kIntroduction = 1041;
constexpr int kHeadingPoints = 14;
} // namespace

CBureausDialog::CBureausDialog(QWidget* parent) : ChildPage(Template151(), parent) {}

void CBureausDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kEquifaxLink, Notification::Clicked, &CBureausDialog::OnEquifax);
    on(kExperianLink, Notification::Clicked, &CBureausDialog::OnExperian);
    on(kTransUnionLink, Notification::Clicked, &CBureausDialog::OnTransUnion);
    on(kPrint, Notification::Clicked, &CBureausDialog::OnPrint);

    setItemFont(kIntroduction, MakeHeadingFont(kHeadingPoints));
    setItemText(kIntroduction, PageTexts::BureausIntroduction());
    // The links keep the dialog font.
    for (int link : {kEquifaxLink, kExperianLink, kTransUnionLink}) {
        MakeHyperlinkFromStatic(item(link));
    }
}

void CBureausDialog::OnEquifax() {
    Browser::Open(Addresses::HttpAddressOf(Addresses::kEquifaxSite));
}

void CBureausDialog::OnExperian() {
    Browser::Open(Addresses::HttpAddressOf(Addresses::kExperianSite));
}

void CBureausDialog::OnTransUnion() {
    Browser::Open(Addresses::HttpAddressOf(Addresses::kTransUnionSite));
}

void CBureausDialog::OnPrint() {
    RunPrintJob(this, BureausPrintout());
}
