/*
 * Points HOME at a new temporary folder and unsets XDG_CONFIG_HOME while the object lives. The
 * destructor puts both back. setUserFolders writes a one-line user-dirs.dirs under that home's
 * .config folder.
 */
#include "TemporaryHome.h"
#include "core/Namespaces.h"

#include <QDir>
#include <QFile>

namespace tallivant::ui {

// folder_ is declared before the saved values, so the temporary folder exists when the body points
// HOME at it.
TemporaryHome::TemporaryHome()
    : previousHome_(qgetenv("HOME")), previousConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", folder_.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
}

TemporaryHome::~TemporaryHome() {
    qputenv("HOME", previousHome_);
    // An empty saved value is treated as unset, so an XDG_CONFIG_HOME that was set but empty comes
    // back unset.
    if (previousConfig_.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", previousConfig_);
    }
}

void TemporaryHome::setUserFolders(const QString& line) const {
    // mkpath makes .config if it is missing. WriteOnly replaces any earlier file, and nothing is
    // written if it cannot be opened.
    QDir(path()).mkpath(QStringLiteral(".config"));
    QFile settings(filePath(QStringLiteral(".config/user-dirs.dirs")));
    if (settings.open(QIODevice::WriteOnly)) {
        settings.write(line.toUtf8() + '\n');
    }
}

} // namespace tallivant::ui
