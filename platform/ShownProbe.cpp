/*
 * With the environment variable set, installs an application-wide event filter that waits for the
 * first Expose event of a window that is exposed. It then prints "shown" and exits with status 0
 * from the event loop.
 */
#include "platform/ShownProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace tallivant::platform {

namespace {
class Probe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // fired_ stops later exposes from queuing a second report and exit.
        if (!fired_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                fired_ = true;
                // The window paints while it handles this event: report once
                // that handling is over.
                QTimer::singleShot(0, this, [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        // Events are never consumed; the filter only watches.
        return QObject::eventFilter(watched, event);
    }

private:
    bool fired_ = false;
};
} // namespace

void ShownProbe::installIfAsked() {
    if (qEnvironmentVariableIsEmpty("TALLIVANT_QUIT_WHEN_SHOWN")) {
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    // Parented to the application object, which owns it from here on.
    application->installEventFilter(new Probe(application));
}

} // namespace tallivant::platform
