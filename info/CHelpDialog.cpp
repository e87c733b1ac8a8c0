#include "info/CHelpDialog.h"

#include "common/CDialogObserver.h"

#include "common/HyperlinkLabel.h"
#include "common/PrintJob.h"
#include "info/HelpTemplate.h"
#include "info/logic/Addresses.h"
#include "info/logic/InfoPrintouts.h"
#include "platform/Browser.h"

#include <QDir>
#include <QLabel>

namespace tallivant::info {

namespace {} // namespace

CHelpDialog::CHelpDialog(QWidget* parent) : ChildPage(HelpTemplate(), parent) {}

void CHelpDialog::OnInitDialog() {
    bindStandardCommands(HelpId::Back);
    // The e-mail link has no action of its own.
    on(HelpId::ProductSiteLink, Notification::Clicked, &CHelpDialog::OnProductSite);
    on(HelpId::Print, Notification::Clicked, &CHelpDialog::OnPrint);
    on(HelpId::Privacy, Notification::Clicked, [this](int) { observer->OpenPrivacy(); });

    const QFont& heading = MakeHeadingFont();
    for (int label : {HelpId::Questions, HelpId::EmailUsAt, HelpId::OrVisit,
                      HelpId::SupportEmailLink, HelpId::ProductSiteLink}) {
        setItemFont(label, heading);
    }
    // After the heading font, so that the links underline in it.
    MakeHyperlinkFromStatic(item(HelpId::SupportEmailLink));
    MakeHyperlinkFromStatic(item(HelpId::ProductSiteLink));
    ShowLogsFolder();
}

void CHelpDialog::ShowLogsFolder() {
    // The logs are opened by name in the working folder, which the command line
    // chose before any page was made.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    const QString lead = QStringLiteral("Your logs are kept in the folder");
    auto* line = itemAs<QLabel>(HelpId::LogsFolder);
    // A long folder keeps its start and its end, which tell the most.
    const QString shown =
        line->fontMetrics().elidedText(folder, Qt::ElideMiddle, line->contentsRect().width());
    setItemText(HelpId::LogsFolder, (lead + u'\n' + shown).toStdU16String());
    line->setToolTip(folder);
    setItemAccessibleName(HelpId::LogsFolder, (lead + u' ' + folder).toStdU16String());
}

void CHelpDialog::OnProductSite() {
    // Opened as the label shows it, without a scheme.
    Browser::Open(Addresses::kProductSite);
}

void CHelpDialog::OnPrint() {
    RunPrintJob(this, HelpPrintout());
}

} // namespace tallivant::info
