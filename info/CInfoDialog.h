#pragma once

#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::info {

// Page 6: general facts about credit reports.
class CInfoDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CInfoDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnFreeReport();
    void OnPrint();
};

} // namespace tallivant::info
