#include "info/CCreditDisputesDialog.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "platform/Browser.h"
#include "platform/LabelFitting.h"
#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
constexpr int kFreeReportLink = 1039;
constexpr int kDisputeGuideLink = 1044;
} // namespace

CCreditDisputesDialog::CCreditDisputesDialog(QWidget* parent) : ChildPage(Template171(), parent) {}

void CCreditDisputesDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kFreeReportLink, Notification::Clicked, &CCreditDisputesDialog::OnFreeReport);
    on(kDisputeGuideLink, Notification::Clicked, &CCreditDisputesDialog::OnDisputeGuide);
    on(kPrint, Notification::Clicked, &CCreditDisputesDialog::OnPrint);

    KeepTextsInsideTheirBoxes(this);
    MakeHyperlinkFromStatic(item(kFreeReportLink));
    MakeHyperlinkFromStatic(item(kDisputeGuideLink));
}

void CCreditDisputesDialog::OnFreeReport() {
    Browser::Open(Addresses::kFreeReportSite);
}

void CCreditDisputesDialog::OnDisputeGuide() {
    Browser::Open(Addresses::kDisputeGuide);
}

void CCreditDisputesDialog::OnPrint() {
    RunPrintJob(this, DisputesPrintout());
}
