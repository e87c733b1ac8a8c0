#include "info/CCreditDisputesDialog.h"

#include "common/CDialogObserver.h"
#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/CreditDisputesTemplate.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "platform/Browser.h"
#include "platform/LabelFitting.h"

namespace tallivant::info {

CCreditDisputesDialog::CCreditDisputesDialog(QWidget* parent)
    : ChildPage(CreditDisputesTemplate(), parent) {}

void CCreditDisputesDialog::OnInitDialog() {
    bindStandardCommands(CreditDisputesId::Back);
    on(CreditDisputesId::FreeReportLink, Notification::Clicked,
       &CCreditDisputesDialog::OnFreeReport);
    on(CreditDisputesId::DisputeGuideLink, Notification::Clicked,
       &CCreditDisputesDialog::OnDisputeGuide);
    on(CreditDisputesId::Print, Notification::Clicked, &CCreditDisputesDialog::OnPrint);
    on(CreditDisputesId::TrackDisputes, Notification::Clicked,
       &CCreditDisputesDialog::OnTrackDisputes);

    KeepTextsInsideTheirBoxes(this);
    MakeHyperlinkFromStatic(item(CreditDisputesId::FreeReportLink));
    MakeHyperlinkFromStatic(item(CreditDisputesId::DisputeGuideLink));
}

void CCreditDisputesDialog::showEvent(QShowEvent* event) {
    // Asked each time the page comes up, never before: the log is read only
    // when the sentence is to be seen, and a dispute added in the tracker
    // since the page was last shown is counted.
    ShowOverdue();
    ChildPage::showEvent(event);
}

void CCreditDisputesDialog::ShowOverdue() {
    setItemText(CreditDisputesId::Overdue, observer->OverdueDisputes());
}

void CCreditDisputesDialog::OnTrackDisputes() {
    observer->OpenDisputeTracker();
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

} // namespace tallivant::info
