/*
 * Sets up each host test by starting the program after the base fixture's own setup, and sends key
 * presses to the focused widget inside the host, or to the host when focus lies elsewhere or
 * nowhere.
 */
#include "HostFixture.h"
#include "core/Namespaces.h"

#include <QApplication>
#include <QTest>

namespace tallivant::common {

std::ostream& operator<<(std::ostream& out, Page page) {
    return out << static_cast<int>(page);
}

} // namespace tallivant::common

namespace tallivant::ui {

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

} // namespace tallivant::ui
