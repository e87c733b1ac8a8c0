#pragma once

#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::info {

// Page 8: advice on disputing errors.
class CCreditDisputesDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CCreditDisputesDialog(QWidget* parent = nullptr);

    // Asks the host how many disputes are overdue and says so under the text;
    // done whenever the page is shown.
    void ShowOverdue();

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* event) override;

private:
    void OnFreeReport();
    void OnDisputeGuide();
    void OnPrint();
    void OnTrackDisputes();
};

} // namespace tallivant::info
