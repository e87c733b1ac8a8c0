#pragma once

#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::app {

// The menu: nine picture buttons, one per tool, each showing its tool's page.
class CMainDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CMainDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};

} // namespace tallivant::app
