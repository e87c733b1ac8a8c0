#pragma once

#include "app/CTallivantDlg.h"
#include "core/Namespaces.h"
// The pages the tests reach through the host by their class.
#include "calculators/CCredCalcDialog.h"
#include "calculators/CDebtCalcDialog.h"
#include "calculators/CLoanCalcDialog.h"
#include "creditors/CCreditorLogDialog.h"
#include "info/CBureausDialog.h"
#include "info/CCreditDisputesDialog.h"
#include "info/CHelpDialog.h"
#include "info/CInfoDialog.h"
#include "monitor/CCredMonDialog.h"
#include "platform/MessageBoxes.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tallivant::test_support {

// The whole program, its host window with every page, run in a temporary
// working folder so that the logs read and write files of their own. Every
// message box is recorded in messages and answered by answerMessage instead of
// being shown; the scripts of the other windows are cleared after each test.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Ends the program running, if any, and starts it afresh, showing page
    // when one is given.
    void startProgram(std::optional<Page> page = std::nullopt);
    CTallivantDlg& host() { return *host_; }
    // OK unless a test says otherwise.
    virtual int answerMessage(const MessageRequest& request);

    std::vector<MessageRequest> messages;
    QTemporaryDir folder;

private:
    QString previousFolder_;
    std::unique_ptr<CTallivantDlg> host_;
};

} // namespace tallivant::test_support
