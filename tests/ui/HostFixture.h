#pragma once

#include "app/CTallivantDlg.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Pages print by their number in test messages.
std::ostream& operator<<(std::ostream& out, Page page);

// A host window with all ten pages, run in a temporary working folder so that
// the logs read and write files of their own. Every message box is recorded
// and answered with OK instead of being shown.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CTallivantDlg& host() { return *host_; }
    template <class T> T& pageAs(Page page) { return static_cast<T&>(host_->page(page)); }
    // Presses a key on the widget that has the focus inside the host.
    void pressKey(Qt::Key key);

    std::vector<MessageRequest> messages;
    QTemporaryDir folder;

private:
    QString previousFolder_;
    std::unique_ptr<CTallivantDlg> host_;
};
