#include "HostFixture.h"

#include <QApplication>
#include <QTest>

std::ostream& operator<<(std::ostream& out, Page page) {
    return out << static_cast<int>(page);
}

void HostFixture::SetUp() {
    previousFolder_ = QDir::currentPath();
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    MessageBoxes::setScript([this](const MessageRequest& request) {
        messages.push_back(request);
        return IDOK;
    });
    host_ = std::make_unique<CTallivantDlg>();
    host_->OnInitDialog();
    host_->show();
    QApplication::setActiveWindow(host_.get());
    QApplication::processEvents();
}

void HostFixture::TearDown() {
    host_.reset();
    MessageBoxes::clearScript();
    QDir::setCurrent(previousFolder_);
}

void HostFixture::pressKey(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !host_->isAncestorOf(target)) {
        target = host_.get();
    }
    QTest::keyClick(target, key);
    QApplication::processEvents();
}
