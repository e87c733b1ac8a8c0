#pragma once

#include "app/PageDescriptor.h"
#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::app {

#include <span>

// The menu: a picture button for every tool, each showing its tool's page.
class CMainDialog : public ChildPage {
    Q_OBJECT
public:
    // The pages whose descriptions give a menu cell are the tools.
    explicit CMainDialog(std::span<const PageDescriptor> pages, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    std::span<const PageDescriptor> pages_;
};

} // namespace tallivant::app
