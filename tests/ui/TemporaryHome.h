#pragma once

#include "core/Namespaces.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tallivant::ui {

// An empty home folder for the length of a test, as a new account has: no
// documents folder and no user-folder settings until a test writes them.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    // Writes the user-folder settings with this line, e.g.
    // XDG_DOCUMENTS_DIR="$HOME/Papers".
    void setUserFolders(const QString& line) const;

private:
    QTemporaryDir folder_;
    QByteArray previousHome_;
    QByteArray previousConfig_;
};

} // namespace tallivant::ui
