/*
 * Changes the working folder to the given folder while the host lives and changes it back on
 * destruction. The settings file is built from the same folder string.
 */
#include "tests/ui/StubHost.h"

#include <QDir>

namespace tallivant::ui {

// before_ is declared first, so the old folder is read before the change.
StubHost::StubHost(const std::string& folder) : before_(QDir::currentPath()), settings_(folder) {
    QDir::setCurrent(QString::fromStdString(folder));
}

StubHost::~StubHost() {
    QDir::setCurrent(before_);
}

} // namespace tallivant::ui
