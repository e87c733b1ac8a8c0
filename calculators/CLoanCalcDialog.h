#pragma once

#include "common/ChildPage.h"

// Page 3: the loan affordability calculator.
class CLoanCalcDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CLoanCalcDialog(QWidget* parent = nullptr);

    // Puts every input and result back to its start value.
    void ResetInputs();

protected:
    void OnInitDialog() override;

private:
    void OnPrint();
};
