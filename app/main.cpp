#include "app/CTallivantApp.h"
#include "platform/MessageBoxes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}
} // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fputs("Tallivant needs a graphical display and none was found (DISPLAY is not set); "
                   "run it on a desktop, or without one with QT_QPA_PLATFORM=vnc "
                   "(then connect a VNC viewer to port 5900) or under xvfb-run.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromStdU16String(MessageBoxes::applicationName()));
    QApplication::setDesktopFileName(QStringLiteral("tallivant"));
    CTallivantApp app;
    app.InitInstance();
    return app.ExitCode();
}
