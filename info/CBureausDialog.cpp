/*
 * Sets up the bureaus page on OnInitDialog and then answers its clicks. Each site link opens its
 * address in the browser, Back uses the standard command binding, and Print sends the page's
 * printout to a print job.
 */
#include "info/CBureausDialog.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/BureausTemplate.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "info/logic/PageTexts.h"
#include "platform/Browser.h"

namespace tallivant::info {

namespace {} // namespace

CBureausDialog::CBureausDialog(QWidget* parent) : ChildPage(BureausTemplate(), parent) {}

void CBureausDialog::OnInitDialog() {
    bindStandardCommands(BureausId::Back);
    on(BureausId::EquifaxLink, Notification::Clicked, &CBureausDialog::OnEquifax);
    on(BureausId::ExperianLink, Notification::Clicked, &CBureausDialog::OnExperian);
    on(BureausId::TransUnionLink, Notification::Clicked, &CBureausDialog::OnTransUnion);
    on(BureausId::Print, Notification::Clicked, &CBureausDialog::OnPrint);

    // The heading font goes only to the introduction. The link texts keep the font the template
    // gave them.
    setItemFont(BureausId::Introduction, MakeHeadingFont());
    setItemText(BureausId::Introduction, PageTexts::BureausIntroduction());
    // The links keep the dialog font.
    for (int link : {BureausId::EquifaxLink, BureausId::ExperianLink, BureausId::TransUnionLink}) {
        // Turns each link's static text into a hyperlink, whose clicks reach the handlers wired
        // above.
        MakeHyperlinkFromStatic(item(link));
    }
}

void CBureausDialog::OnEquifax() {
    // The link shows the site constant as its text, while the browser is given HttpAddressOf that
    // constant.
    Browser::Open(Addresses::HttpAddressOf(Addresses::kEquifaxSite));
}

void CBureausDialog::OnExperian() {
    Browser::Open(Addresses::HttpAddressOf(Addresses::kExperianSite));
}

void CBureausDialog::OnTransUnion() {
    Browser::Open(Addresses::HttpAddressOf(Addresses::kTransUnionSite));
}

void CBureausDialog::OnPrint() {
    // Prints the page's own printout, with this page as the print job's parent.
    RunPrintJob(this, BureausPrintout());
}

} // namespace tallivant::info
