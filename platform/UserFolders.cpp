/*
 * Returns the documents location, creating it if needed, and falls back to the home path when none
 * is reported, it cannot be made, or it is not a writable folder.
 */
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallivant::platform {

QString UserFolders::documents() {
    const QString home = QDir::homePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir().mkpath(documents)) {
        return home;
    }
    const QFileInfo folder(documents);
    return folder.isDir() && folder.isWritable() ? documents : home;
}

} // namespace tallivant::platform
