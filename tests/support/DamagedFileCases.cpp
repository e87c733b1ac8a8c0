/*
 * Runs each damaged-file case in a fresh temporary folder. It writes the case's file, if there is
 * one, and opens it through a file system that fails once at the case's step with EIO. It then
 * checks the load message, the save result, the folder's names and where the old and new bytes end
 * up.
 */
#include "tests/support/DamagedFileCases.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tallivant::test_support {

void RunDamagedFileCases(std::string_view fileName, const std::vector<DamagedFileCase>& cases,
                         const std::vector<std::uint8_t>& savedBytes,
                         const DamagedFileOpener& open) {
    const std::string name(fileName);
    for (const DamagedFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        if (c.file) {
            dir.Write(name, *c.file);
        }
        FaultyFileSystem fs(c.failing, EIO);
        // The chosen step fails a single time, not on every later call.
        fs.FailOnlyOnce();
        const DamagedFileSteps steps = open(c, dir.Path(), fs);
        EXPECT_EQ(steps.load(), c.loadError);

        EXPECT_EQ(steps.save(), c.saved);
        EXPECT_EQ(dir.Names(), c.namesAfterSave);
        if (c.file && !c.saved) {
            EXPECT_EQ(dir.Read(name), *c.file);
        } else if (c.file) {
            EXPECT_EQ(dir.Read(name + ".damaged-1"), *c.file);
        }
        if (c.saved) {
            EXPECT_EQ(dir.Read(name), savedBytes);
        }
    }
}

} // namespace tallivant::test_support
