#pragma once

#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::info {

// Page 5: how to reach the three credit bureaus.
class CBureausDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CBureausDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnEquifax();
    void OnExperian();
    void OnTransUnion();
    void OnPrint();
};

} // namespace tallivant::info
