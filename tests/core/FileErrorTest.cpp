/*
 * Checks the message text FileError builds from an errno value or an archive cause, with the file
 * name filled in and turned into UTF-16. The message is compared through Message(), and the narrow
 * what() carries the same wording.
 */
#include "core/FileError.h"
#include "core/Namespaces.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tallivant::core {

using namespace test_support;

namespace {

TEST(FileErrorTest, EachSystemCauseGetsTheStandardTextNamingTheFile) {
    // Several codes share one wording: EACCES, EPERM and EROFS all read as access denied, and
    // ENOSPC, EFBIG and EDQUOT all read as disk full. EXDEV gets the unknown-error wording.
    const std::vector<std::pair<int, std::u16string>> cases = {
        {EACCES, u"Access to monitor.sav was denied."},
        {EPERM, u"Access to monitor.sav was denied."},
        {EROFS, u"Access to monitor.sav was denied."},
        {EWOULDBLOCK, u"A sharing violation occurred while accessing monitor.sav."},
        {ENOSPC, u"Disk full while accessing monitor.sav."},
        {EFBIG, u"Disk full while accessing monitor.sav."},
        {EDQUOT, u"Disk full while accessing monitor.sav."},
        {EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {ENOENT, u"monitor.sav was not found."},
        {ENOTDIR, u"monitor.sav contains an invalid path."},
        {EMFILE, u"Could not open monitor.sav because there are too many open files."},
        {ENOMEM, u"There is not enough memory to read monitor.sav."},
        {EXDEV, u"An unknown error occurred while accessing monitor.sav."},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(FileError::FromErrno(error, "monitor.sav").Message(), text) << error;
    }
    // The error also keeps the name and the code it was built from.
    const FileError error = FileError::FromErrno(EACCES, "creditor.sav");
    EXPECT_EQ(error.FileName(), "creditor.sav");
    EXPECT_EQ(error.OsError(), EACCES);
    EXPECT_STREQ(error.what(), "Access to creditor.sav was denied.");
}

// Built from a Cause alone, the message says "an unnamed file", and InvalidArgument names no file
// at all.
TEST(FileErrorTest, ArchiveErrorsBelongToAnUnnamedFile) {
    EXPECT_EQ(FileError(FileError::Cause::EndOfFile).Message(),
              u"An attempt was made to access an unnamed file past its end.");
    EXPECT_EQ(FileError(FileError::Cause::Generic).Message(),
              u"An unknown error occurred while accessing an unnamed file.");
    EXPECT_EQ(FileError(FileError::Cause::InvalidArgument).Message(),
              u"Encountered an improper argument.");
}

// The UTF-8 bytes of the name come out as the one UTF-16 unit they encode.
TEST(FileErrorTest, NonAsciiFileNamesAppearAsUtf16) {
    EXPECT_EQ(FileError::FromErrno(EACCES, "caf\xC3\xA9.sav").Message(),
              u"Access to caf\u00E9.sav was denied.");
}

} // namespace

} // namespace tallivant::core
