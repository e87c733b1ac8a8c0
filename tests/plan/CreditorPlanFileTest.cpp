/*
 * Checks how CreditorPlanFile loads and saves creditor-plan.json when the file is missing, is not
 * a plan, or cannot be read, and that a good file with a trailing newline loads in full. Each
 * damaged case gives the bytes to write, a fault to inject, the load message expected, a flag that
 * is false only for the unreadable file, and the files expected in the folder afterward.
 * RunDamagedFileCases drives each case through the open lambda, which hands back one load step and
 * one save step over the same CreditorPlanFile.
 */
#include "plan/logic/CreditorPlanFile.h"
#include "tests/support/DamagedFileCases.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::plan {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The load step starts from these settings, so an emptied result shows that a failed load cleared
// them.
const PlanSettings kPlan = {12500, {{u"Visa", u"4111", 1999, 2500}}};

// Copies the characters byte for byte with nothing added, so an embedded zero byte stays in the
// file.
Bytes PlanBytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// No file is the first start; a file that is no plan is set aside before the
// plan replaces it; a file that cannot be read now may hold a good plan, so it
// is never replaced during the run.
TEST(CreditorPlanFileTest, MissingNotAPlanAndUnreadableFilesLoadAndSaveEachTheirWay) {
    // The expected message for a file set aside: the file name, the particular problem, then the
    // same closing note every time.
    const auto notAPlan = [](std::u16string_view problem) {
        return u"creditor-plan.json: " + std::u16string(problem) +
               u". The plan starts empty; the old file will be kept beside it when the plan is "
               u"next saved.";
    };
    const std::string good = PlanSettingsJson(kPlan);
    // The line after the plan's last.
    const std::string after = std::to_string(std::count(good.begin(), good.end(), '\n') + 1);
    // Widening one char at a time is enough because the text is only ASCII digits.
    const std::u16string line(after.begin(), after.end());
    const std::vector<DamagedFileCase> cases = {
        {"missing", std::nullopt, FaultyFileSystem::Step::None, u"", true, {"creditor-plan.json"}},
        {"not a plan",
         PlanBytesOf("[1, 2, 3]"),
         FaultyFileSystem::Step::None,
         notAPlan(u"the file holds no object of settings"),
         true,
         {"creditor-plan.json", "creditor-plan.json.damaged-1"}},
        {"a later version",
         PlanBytesOf(R"({"version":3,"budgetCents":0,"creditors":[]})"),
         FaultyFileSystem::Step::None,
         notAPlan(u"\"version\" is 3, a later version than this program reads"),
         true,
         {"creditor-plan.json", "creditor-plan.json.damaged-1"}},
        {"text after the plan",
         PlanBytesOf(good + " {}"),
         FaultyFileSystem::Step::None,
         notAPlan(u"no JSON text at line " + line + u", column 2"),
         true,
         {"creditor-plan.json", "creditor-plan.json.damaged-1"}},
        {"a zero byte and more after the plan",
         PlanBytesOf(good + std::string(1, '\0') + "lost"),
         FaultyFileSystem::Step::None,
         notAPlan(u"a zero byte at line " + line + u", column 1"),
         true,
         {"creditor-plan.json", "creditor-plan.json.damaged-1"}},
        {"unreadable",
         PlanBytesOf(good),
         FaultyFileSystem::Step::Read,
         u"A hardware I/O error was reported while accessing creditor-plan.json.",
         false,
         {"creditor-plan.json"}},
    };
    // A shared_ptr lets the load and save lambdas keep the same file object alive after open
    // returns.
    const auto open = [](const DamagedFileCase&, const std::string& folder, FileSystem& fs) {
        auto file = std::make_shared<CreditorPlanFile>(folder, fs);
        const auto load = [file] {
            PlanSettings settings = kPlan;
            const FileLoadResult loaded = file->Load(settings);
            EXPECT_FALSE(loaded.loaded);
            EXPECT_EQ(settings, PlanSettings{});
            // Returns the error text so the runner can compare it with the case's message.
            return loaded.error;
        };
        return DamagedFileSteps{load, [file] { return file->Save(kPlan).saved; }};
    };
    RunDamagedFileCases(kPlanFileName, cases, PlanBytesOf(good), open);

    // Outside the damaged cases, a newline after the plan is accepted: the load reports no error
    // and gives back kPlan exactly.
    TempDirectory dir;
    dir.Write(kPlanFileName, PlanBytesOf(good + "\n"));
    CreditorPlanFile file(dir.Path());
    PlanSettings settings;
    EXPECT_EQ(file.Load(settings).error, u"");
    EXPECT_EQ(settings, kPlan);
}

} // namespace

} // namespace tallivant::plan
