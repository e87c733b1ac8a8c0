#include "TemporaryHome.h"

#include "app/DataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tallivant::ui {

TEST(DataFolderTest, EntersTheChosenFolderOrSaysWhyNot) {
    using Folder = CommandLine::Folder;
    const struct {
        Folder folder;
        const char* path;    // under the home folder
        const char* entered; // under the home folder; null: stays where it was
        const char* problem; // the end of the message; null: none
    } cases[] = {
        {Folder::Current, "", nullptr, nullptr},
        {Folder::Given, "logs", "logs", nullptr},
        {Folder::Given, "missing", nullptr, "there is no such folder."},
        {Folder::Given, "file", nullptr, "it is not a folder."},
        // A new account: the documents folder and the program's folder in it
        // are made.
        {Folder::Documents, "", "Documents/Tallivant", nullptr},
    };
    const QString start = QDir::currentPath();
    for (const auto& c : cases) {
        const TemporaryHome home;
        QDir(home.path()).mkdir(QStringLiteral("logs"));
        QFile(home.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
        CommandLine line;
        line.folder = c.folder;
        line.folderPath = home.filePath(QString::fromUtf8(c.path)).toStdString();
        QString problem;
        const bool entered = DataFolder::enter(line, problem);
        EXPECT_EQ(entered, c.problem == nullptr) << c.path;
        if (c.problem != nullptr) {
            EXPECT_TRUE(problem.endsWith(QString::fromUtf8(c.problem))) << problem.toStdString();
        }
        const QString expected =
            c.entered == nullptr ? start : home.filePath(QString::fromUtf8(c.entered));
        EXPECT_EQ(QDir::currentPath(), QDir(expected).canonicalPath()) << c.path;
        QDir::setCurrent(start);
    }
}

} // namespace tallivant::ui
