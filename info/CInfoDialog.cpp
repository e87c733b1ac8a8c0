#include "info/CInfoDialog.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "info/logic/PageTexts.h"
#include "platform/Browser.h"
#include "platform/LabelFitting.h"
#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
constexpr int kTextBox = 1038;
constexpr int kFreeReportLink = 1039;
} // namespace

CInfoDialog::CInfoDialog(QWidget* parent) : ChildPage(Template152(), parent) {}

void CInfoDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kFreeReportLink, Notification::Clicked, &CInfoDialog::OnFreeReport);
    on(kPrint, Notification::Clicked, &CInfoDialog::OnPrint);

    setItemText(kTextBox, PageTexts::CreditInformation());
    KeepTextsInsideTheirBoxes(this);
    MakeHyperlinkFromStatic(item(kFreeReportLink));
}

void CInfoDialog::OnFreeReport() {
    Browser::Open(Addresses::kFreeReportSite);
}

void CInfoDialog::OnPrint() {
    RunPrintJob(this, InfoPrintout());
}
