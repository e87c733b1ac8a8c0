#pragma once

#include "common/Page.h"
#include "common/logic/CreditorContact.h"
#include "core/Namespaces.h"

#include <string>
#include <vector>

namespace tallivant::common {

class SettingsFile;

// What a page may ask of the host: show another page (a value outside the
// host's pages leaves every page hidden), or open a window of its own over the
// pages, so that a page needs no header of what another folder shows.
class CDialogObserver {
public:
    virtual void SwitchPage(Page page) = 0;
    // Opens the dispute tracker, or brings it to the front when it is open.
    virtual void OpenDisputeTracker() = 0;
    // Opens Privacy and Backups: the data folder's passphrase.
    virtual void OpenPrivacy() = 0;
    // How many disputes wait past their due date, as a sentence; empty when none.
    virtual std::u16string OverdueDisputes() = 0;
    // The creditors of the creditor log as it is now, in its order.
    virtual std::vector<CreditorContact> Creditors() = 0;
    // settings.json, the one copy every window reads and saves through, so
    // that no window's save overwrites what another kept there. Read when
    // first asked for; a file that cannot be read is told once.
    virtual SettingsFile& Settings() = 0;

protected:
    ~CDialogObserver() = default;
};

} // namespace tallivant::common
