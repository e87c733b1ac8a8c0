#pragma once

#include "common/CDialogObserver.h"
#include "common/logic/SettingsFile.h"
#include "core/Namespaces.h"

#include <QString>

#include <string>

namespace tallivant::ui {

// The host of a window opened without the program: no creditors, no other
// windows, and the folder given as the working folder (where the logs are)
// while it lives.
class StubHost : public CDialogObserver {
public:
    explicit StubHost(const std::string& folder);
    ~StubHost();
    StubHost(const StubHost&) = delete;
    StubHost& operator=(const StubHost&) = delete;

    void SwitchPage(Page) override {}
    void OpenDisputeTracker() override {}
    void OpenPrivacy() override {}
    std::u16string OverdueDisputes() override { return {}; }
    std::vector<CreditorContact> Creditors() override { return {}; }
    SettingsFile& Settings() override { return settings_; }

private:
    QString before_;
    SettingsFile settings_;
};

} // namespace tallivant::ui
