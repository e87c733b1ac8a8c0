#pragma once

#include "common/CDialogObserver.h"
#include "common/ChildPage.h"
#include "common/Page.h"
#include "common/logic/SettingsFile.h"
#include "core/Namespaces.h"
#include "disputes/CDisputeTrackerWindow.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

namespace tallivant::app {

// The program's one window: it owns the pages of the page registry
// (app/PageRegistry) and shows one at a time.
class CTallivantDlg : public QDialog, public CDialogObserver {
    Q_OBJECT
public:
    CTallivantDlg();

    // Creates the page windows and shows the menu; then runs the window until
    // it closes.
    int DoModal();
    // Creates the menu and the pages that read files at start, and shows the
    // menu, once. The other pages are made when first asked for.
    void OnInitDialog();

    void SwitchPage(Page page) override;
    void OpenDisputeTracker() override;
    void OpenPrivacy() override;
    std::u16string OverdueDisputes() override;
    std::vector<CreditorContact> Creditors() override;
    SettingsFile& Settings() override;

    // The dispute tracker while it is open, else null.
    CDisputeTrackerWindow* disputeTracker() const { return disputeTracker_; }

    // The page, made first if it was not yet.
    ChildPage& page(Page page) const;
    // The page that is visible, if any.
    std::optional<Page> visiblePage() const;

    // Ends the window unless a page holds changes that could not be saved and
    // the user chooses to stay.
    void done(int result) override;
    // The window ended because a backup was restored: the program shows the
    // restored files in a new one.
    bool restartsPages() const { return restartsPages_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Asks about every page whose last save failed; false when the user stays.
    bool mayClose();

    // The page, whether made or not.
    ChildPage& hosted(Page page) const;

    QIcon icon_;
    bool restartsPages_ = false;
    // In page order.
    std::array<std::unique_ptr<ChildPage>, kPageCount> pages_;
    bool initialised_ = false;
    QPointer<CDisputeTrackerWindow> disputeTracker_;
    // settings.json's one copy in the program, read when first asked for.
    SettingsFile settings_;
    bool settingsRead_ = false;
};

} // namespace tallivant::app
