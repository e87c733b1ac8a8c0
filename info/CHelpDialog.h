#pragma once

#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::info {

// Page 9: how to reach the program's support, and where the logs are kept.
class CHelpDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CHelpDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnProductSite();
    void OnPrint();
    void ShowLogsFolder();
};

} // namespace tallivant::info
