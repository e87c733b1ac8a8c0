/*
 * Turns the command line's folder choice into the process's working folder and checks it on the
 * way. Only the documents choice creates a folder, and any other path must already exist and be a
 * directory. Each refusal returns false and fills the message through cannotUse, which shows the
 * path with the platform's separators.
 */
#include "app/DataFolder.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>

namespace tallivant::app {

namespace {
QString cannotUse(const QString& path, const QString& reason) {
    return QStringLiteral("Tallivant cannot keep its logs in the folder \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

bool DataFolder::enter(const CommandLine& line, QString& message) {
    QString path;
    switch (line.folder) {
    // The working folder is left as it is, and nothing is checked.
    case CommandLine::Folder::Current:
        return true;
    case CommandLine::Folder::Given:
        path = QString::fromLocal8Bit(line.folderPath);
        break;
    case CommandLine::Folder::Documents:
        path =
            QDir(UserFolders::documents())
                .filePath(QString::fromLatin1(kDocumentsFolderName.data(),
                                              static_cast<qsizetype>(kDocumentsFolderName.size())));
        // mkpath also returns true when the folder already exists, so only a failure to create it
        // stops here.
        if (!QDir().mkpath(path)) {
            message = cannotUse(path, QStringLiteral("it cannot be made."));
            return false;
        }
        break;
    }
    const QFileInfo folder(path);
    if (!folder.exists()) {
        message = cannotUse(path, QStringLiteral("there is no such folder."));
        return false;
    }
    if (!folder.isDir()) {
        message = cannotUse(path, QStringLiteral("it is not a folder."));
        return false;
    }
    // The absolute path is used, so later relative opens resolve against the folder that was
    // checked.
    if (!QDir::setCurrent(folder.absoluteFilePath())) {
        message = cannotUse(path, QStringLiteral("it cannot be opened."));
        return false;
    }
    return true;
}

} // namespace tallivant::app
