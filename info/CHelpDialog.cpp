#include "info/CHelpDialog.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/HelpTemplate.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "platform/Browser.h"

namespace {
constexpr int kHeadingPoints = 14;
} // namespace

CHelpDialog::CHelpDialog(QWidget* parent) : ChildPage(HelpTemplate(), parent) {}

void CHelpDialog::OnInitDialog() {
    bindStandardCommands(HelpId::Back);
    // The e-mail link has no action of its own.
    on(HelpId::ProductSiteLink, Notification::Clicked, &CHelpDialog::OnProductSite);
    on(HelpId::Print, Notification::Clicked, &CHelpDialog::OnPrint);

    const QFont& heading = MakeHeadingFont(kHeadingPoints);
    for (int label : {HelpId::Questions, HelpId::EmailUsAt, HelpId::OrVisit,
                      HelpId::SupportEmailLink, HelpId::ProductSiteLink}) {
        setItemFont(label, heading);
    }
    // After the heading font, so that the links underline in it.
    MakeHyperlinkFromStatic(item(HelpId::SupportEmailLink));
    MakeHyperlinkFromStatic(item(HelpId::ProductSiteLink));
}

void CHelpDialog::OnProductSite() {
    // Opened as the label shows it, without a scheme.
    Browser::Open(Addresses::kProductSite);
}

void CHelpDialog::OnPrint() {
    RunPrintJob(this, HelpPrintout());
}
