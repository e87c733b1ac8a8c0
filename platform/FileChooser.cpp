/*
 * Shows the toolkit's save or open dialog for a request, unless a test has installed a script,
 * which then answers instead and no dialog appears. The script sits in a function-local static
 * that setScript fills and clearScript empties; it stays until cleared.
 */
#include "platform/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace tallivant::platform {

namespace {
FileChooser::Script& script() {
    static FileChooser::Script installed;
    return installed;
}

// A platform with no documents location, or one naming a folder that does not exist, starts in the
// home folder instead.
QString startingFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) {
        return documents;
    }
    return QDir::homePath();
}
} // namespace

std::optional<std::u16string> FileChooser::choose(QWidget* parent, const Request& request) {
    if (script()) {
        return script()(request);
    }
    const QString caption = QString::fromStdU16String(request.caption);
    const QString filter = QString::fromStdU16String(request.filter);
    const QString suggested =
        QDir(startingFolder()).filePath(QString::fromStdU16String(request.suggestedName));
    // Saving gets a full path so the dialog fills in the suggested name; opening gets only the
    // folder, so suggestedName plays no part there.
    const QString chosen =
        request.forSaving ? QFileDialog::getSaveFileName(parent, caption, suggested, filter)
                          : QFileDialog::getOpenFileName(parent, caption, startingFolder(), filter);
    // The dialogs return an empty string when the user cancels, which becomes an empty optional.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdU16String();
}

void FileChooser::setScript(Script installed) {
    script() = std::move(installed);
}

void FileChooser::clearScript() {
    script() = nullptr;
}

} // namespace tallivant::platform
