#pragma once

#include "common/ChildPage.h"

// The menu: nine picture buttons, one per tool, each showing its tool's page.
class CMainDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CMainDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
