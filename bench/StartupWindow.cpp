// The yardstick of the start-up benchmark: a bare toolkit window of the host
// window's size, shown and reported the same way as the program's own.
#include "platform/ShownProbe.h"
#include "platform/logic/DialogUnits.h"

#include <QApplication>
#include <QWidget>

using namespace tallivant::test_support;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ShownProbe::installIfAsked();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tallivant"));
    window.setFixedSize(DialogUnits::toPixelsX(330), DialogUnits::toPixelsY(250));
    window.show();
    return QApplication::exec();
}
