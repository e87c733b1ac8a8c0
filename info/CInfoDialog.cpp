/*
 * Runs the credit information page: binds Back, the site link and Print, fills the information box
 * with the shared text, then narrows any label that overflows. Print uses a fixed print-out, not
 * the page's controls.
 */
#include "info/CInfoDialog.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/InfoTemplate.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "info/logic/PageTexts.h"
#include "platform/Browser.h"
#include "platform/LabelFitting.h"

namespace tallivant::info {

CInfoDialog::CInfoDialog(QWidget* parent) : ChildPage(InfoTemplate(), parent) {}

void CInfoDialog::OnInitDialog() {
    bindStandardCommands(InfoId::Back);
    on(InfoId::FreeReportLink, Notification::Clicked, &CInfoDialog::OnFreeReport);
    on(InfoId::Print, Notification::Clicked, &CInfoDialog::OnPrint);

    setItemText(InfoId::Information, PageTexts::CreditInformation());
    // After the text is set, so the box is measured with its real content.
    KeepTextsInsideTheirBoxes(this);
    MakeHyperlinkFromStatic(item(InfoId::FreeReportLink));
}

// The address already holds its scheme, so it opens as shown.
void CInfoDialog::OnFreeReport() {
    Browser::Open(Addresses::kFreeReportSite);
}

void CInfoDialog::OnPrint() {
    RunPrintJob(this, InfoPrintout());
}

} // namespace tallivant::info
