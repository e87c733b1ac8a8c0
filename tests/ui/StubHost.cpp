#include "tests/ui/StubHost.h"

#include <QDir>

StubHost::StubHost(const std::string& folder) : before_(QDir::currentPath()), settings_(folder) {
    QDir::setCurrent(QString::fromStdString(folder));
}

StubHost::~StubHost() {
    QDir::setCurrent(before_);
}
