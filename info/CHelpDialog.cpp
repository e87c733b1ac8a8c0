#include "info/CHelpDialog.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "platform/Browser.h"
#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
constexpr int kQuestions = 1045;
constexpr int kEmailUsAt = 1046;
constexpr int kOrVisit = 1047;
constexpr int kSupportEmailLink = 1049;
constexpr int kProductSiteLink = 1050;
constexpr int kHeadingPoints = 14;
} // namespace

CHelpDialog::CHelpDialog(QWidget* parent) : ChildPage(Template172(), parent) {}

void CHelpDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    // The e-mail link has no action of its own.
    on(kProductSiteLink, Notification::Clicked, &CHelpDialog::OnProductSite);
    on(kPrint, Notification::Clicked, &CHelpDialog::OnPrint);

    const QFont& heading = MakeHeadingFont(kHeadingPoints);
    for (int label : {kQuestions, kEmailUsAt, kOrVisit, kSupportEmailLink, kProductSiteLink}) {
        setItemFont(label, heading);
    }
    // After the heading font, so that the links underline in it.
    MakeHyperlinkFromStatic(item(kSupportEmailLink));
    MakeHyperlinkFromStatic(item(kProductSiteLink));
}

void CHelpDialog::OnProductSite() {
    // Opened as the label shows it, without a scheme.
    Browser::Open(Addresses::kProductSite);
}

void CHelpDialog::OnPrint() {
    RunPrintJob(this, HelpPrintout());
}
