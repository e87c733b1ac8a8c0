#include "HostFixture.h"

#include <QApplication>
#include <QTest>

std::ostream& operator<<(std::ostream& out, Page page) {
    return out << static_cast<int>(page);
}

void HostFixture::SetUp() {
    ProgramFixture::SetUp();
    startProgram();
}

void HostFixture::pressKey(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !host().isAncestorOf(target)) {
        target = &host();
    }
    QTest::keyClick(target, key);
    QApplication::processEvents();
}
