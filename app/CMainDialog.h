#pragma once

#include "common/ChildPage.h"

// Page 0: the menu of nine picture buttons, one per tool.
class CMainDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CMainDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnCreditCalculator();
    void OnDebtCalculator();
    void OnLoanCalculator();
    void OnCreditMonitor();
    void OnCreditBureaus();
    void OnCreditInfo();
    void OnCreditorLog();
    void OnCreditDisputes();
    void OnHelp();
};
