#include "disputes/logic/DisputeFile.h"
#include "disputes/logic/SavedOverdue.h"
#include "tests/support/DamagedFileCases.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::disputes {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes DisputeBytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Every field set, texts beyond ASCII and a line break, every date.
DisputeRecord FullDisputeKept() {
    DisputeRecord d;
    d.recipient = u"Trans Union";
    d.creditor = u"Caf\u00e9 Card Services";
    d.accountNumber = u"4111-0000";
    d.kind = DisputeKind::PublicRecord;
    d.bankruptcyChapter = 13;
    d.reason = u"Filed by someone else \u2013 not me.\nSee the court's letter.";
    d.correctTo = u"Not mine: remove \u00e9 entirely";
    d.confirmationNumber = u"0123-4567";
    d.validationNoticeReceived = CalendarDate{2024, 2, 29};
    d.dateSent = CalendarDate{2026, 1, 15};
    d.dateReceived = CalendarDate{2026, 1, 19};
    d.method = SendMethod::CertifiedMail;
    d.trackingNumber = u"9407 1000 0000";
    d.afterFreeAnnualReport = true;
    d.moreInformationLater = true;
    d.moreInformationSent = CalendarDate{2026, 2, 10};
    d.dueDateSet = CalendarDate{2026, 3, 1};
    d.status = DisputeStatus::Frivolous;
    d.dateAnswered = CalendarDate{2026, 2, 28};
    d.notes = u"\U0001F4EC called twice";
    d.firstDelinquency = CalendarDate{2016, 2, 29};
    return d;
}

// A log read back is the log saved, and keys a later version added, at the top
// and in a dispute, are saved again as they were.
TEST(DisputeFileFormatTest, RoundTripsEveryFieldAndKeepsUnknownKeys) {
    DisputeRecord judgment;
    judgment.kind = DisputeKind::Judgment;
    DisputeRecord taxLien;
    taxLien.kind = DisputeKind::PaidTaxLien;
    const DisputeLog log = {{FullDisputeKept(), DisputeRecord{}, judgment, taxLien}, {}};
    DisputeLogProblem problem;
    EXPECT_EQ(ParseDisputeLog(DisputeLogJson(log), problem), log);
    EXPECT_EQ(problem, DisputeLogProblem::None);

    const std::string later =
        R"({"version": 1, "yourDetailsShown": [1, {"a": null}],
            "disputes": [{"kind": "inquiry", "mailedFrom": "home", "firstDelinquency": "2025-01-31"}]})";
    const std::optional<DisputeLog> read = ParseDisputeLog(later, problem);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->disputes.size(), 1u);
    EXPECT_EQ(read->disputes[0].kind, DisputeKind::Inquiry);
    // Written before disputes named their creditor, the action wanted and the
    // report's confirmation number.
    EXPECT_EQ(read->disputes[0].creditor, u"");
    EXPECT_EQ(read->disputes[0].correctTo, u"");
    EXPECT_EQ(read->disputes[0].confirmationNumber, u"");
    EXPECT_FALSE(read->disputes[0].validationNoticeReceived);
    EXPECT_EQ(read->disputes[0].firstDelinquency, (CalendarDate{2025, 1, 31}));
    const std::optional<DisputeLog> again = ParseDisputeLog(DisputeLogJson(*read), problem);
    EXPECT_EQ(again, read);
    const std::string saved = DisputeLogJson(*again);
    EXPECT_NE(saved.find(R"("mailedFrom": "home")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("yourDetailsShown")"), std::string::npos) << saved;
}

// No file is the first start; a file that is no dispute log, or beyond the
// bounds, is set aside before the log replaces it; a file that cannot be read
// now may hold a good log, so it is never replaced during the run.
TEST(DisputeFileTest, MissingDamagedBeyondBoundsAndUnreadableFilesEachTheirWay) {
    const std::u16string notALog =
        u"disputes.json could not be read, so the dispute log starts empty. The old file will be "
        u"kept beside it when the log is next saved.";
    const DisputeLog kLog = {{FullDisputeKept()}, {}};
    const std::string good = DisputeLogJson(kLog);
    const std::string empty = R"({"version": 1, "disputes": [)";
    std::string tooMany = empty;
    for (std::size_t i = 0; i <= kMaxDisputes; ++i) {
        tooMany += i == 0 ? "{}" : ",{}";
    }
    tooMany += "]}";
    std::string manyValues = R"({"version": 1, "disputes": [], "kept": [0)";
    // Its opening brackets, colons and commas so far.
    for (std::size_t i = 8; i < kMaxDisputeFileValues; ++i) {
        manyValues += ",0";
    }
    const std::string mostValues = manyValues + "]}";
    manyValues += ",0]}";
    std::string padded = good;
    padded.resize(kMaxDisputeFileBytes + 1, ' ');
    const std::vector<std::string> keptAside = {"disputes.json", "disputes.json.damaged-1"};
    const auto damaged = [&](const char* what, const std::string& text) {
        return DamagedFileCase{
            what, DisputeBytesOf(text), FaultyFileSystem::Step::None, notALog, true, keptAside};
    };
    const std::vector<DamagedFileCase> cases = {
        {"missing", std::nullopt, FaultyFileSystem::Step::None, u"", true, {"disputes.json"}},
        damaged("not a dispute log", "[1, 2, 3]"),
        damaged("text after the log", good + " {}"),
        damaged("a zero byte and more after the log", good + std::string(1, '\0') + "lost"),
        damaged("a later version", R"({"version": 2, "disputes": []})"),
        damaged("a kind it does not know", empty + R"({"kind": "lawsuit"}]})"),
        damaged("a date that does not exist", empty + R"({"dateSent": "2026-02-29"}]})"),
        damaged("a number for a text", empty + R"({"reason": 5}]})"),
        damaged("nested past the bound", empty + R"({"x": )" +
                                             std::string(kMaxDisputeFileDepth, '[') +
                                             std::string(kMaxDisputeFileDepth, ']') + "}]}"),
        damaged("one value more than the bound", manyValues),
        {"one dispute more than the bound", DisputeBytesOf(tooMany), FaultyFileSystem::Step::None,
         u"disputes.json holds more than 10,000 disputes and was not read, so the dispute log "
         u"starts empty. The old file will be kept beside it when the log is next saved.",
         true, keptAside},
        {"one byte more than the bound", DisputeBytesOf(padded), FaultyFileSystem::Step::None,
         u"disputes.json is larger than a dispute log can be (over 4 MB) and was not read, so "
         u"the dispute log starts empty. The old file will be kept beside it when the log is "
         u"next saved.",
         true, keptAside},
        {"unreadable",
         DisputeBytesOf(good),
         FaultyFileSystem::Step::Read,
         u"A hardware I/O error was reported while accessing disputes.json.",
         false,
         {"disputes.json"}},
    };
    const auto open = [&kLog](const DamagedFileCase&, const std::string& folder, FileSystem& fs) {
        auto file = std::make_shared<DisputeFile>(folder, fs);
        const auto load = [file, &kLog] {
            DisputeLog log = kLog;
            const FileLoadResult loaded = file->Load(log);
            EXPECT_FALSE(loaded.loaded);
            EXPECT_EQ(log, DisputeLog{});
            return loaded.error;
        };
        return DamagedFileSteps{load, [file, &kLog] { return file->Save(kLog).saved; }};
    };
    RunDamagedFileCases(kDisputeFileName, cases, DisputeBytesOf(good), open);

    DisputeLogProblem problem;
    EXPECT_TRUE(ParseDisputeLog(mostValues, problem));
    EXPECT_FALSE(ParseDisputeLog(manyValues, problem));
}

// The bounds on reading hold on saving: a log of exactly the bound on disputes
// (or of the largest file) is saved and opens again; one dispute more, or a
// file a byte larger, is not saved and the file keeps what it had.
TEST(DisputeFileTest, ALogBeyondItsBoundsIsNotSavedAndOneAtThemIs) {
    TempDirectory dir;
    DisputeFile file(dir.Path());
    DisputeLog log;
    log.disputes.resize(kMaxDisputes);
    ASSERT_TRUE(file.Save(log).saved);
    const Bytes atTheBound = dir.Read(kDisputeFileName);
    DisputeLog read;
    DisputeFile reopened(dir.Path());
    EXPECT_EQ(reopened.Load(read).error, u"");
    EXPECT_EQ(read.disputes.size(), kMaxDisputes);

    const std::u16string notSaved =
        u"disputes.json was not saved: with more than 10,000 disputes or 4 MB it could not be "
        u"opened again. Delete some disputes and the log is saved with the next change.";
    log.disputes.emplace_back();
    FileSaveResult saved = reopened.Save(log);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error, notSaved);

    DisputeLog large;
    large.disputes.resize(1);
    const std::size_t rest = kMaxDisputeFileBytes - DisputeLogJson(large).size();
    large.disputes[0].notes.assign(rest, u'x');
    ASSERT_EQ(DisputeLogJson(large).size(), kMaxDisputeFileBytes);
    EXPECT_TRUE(reopened.Save(large).saved);
    EXPECT_EQ(reopened.Load(read).error, u"");
    EXPECT_EQ(read, large);
    large.disputes[0].notes += u'x';
    saved = reopened.Save(large);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error, notSaved);
    EXPECT_NE(dir.Read(kDisputeFileName), atTheBound);
    EXPECT_EQ(dir.Read(kDisputeFileName).size(), kMaxDisputeFileBytes);
}

// Another program (or a second copy of this one on another folder lock) that
// rewrote the file since it was read: its version is kept aside, not lost.
TEST(DisputeFileTest, AFileChangedByAnotherProgramIsKeptAsAConflict) {
    TempDirectory dir;
    DisputeFile file(dir.Path());
    const DisputeLog first = {{FullDisputeKept()}, {}};
    ASSERT_TRUE(file.Save(first).saved);
    const Bytes theirs = DisputeBytesOf(R"({"version": 1, "disputes": []})"
                                        "\n");
    dir.Write(kDisputeFileName, theirs);
    const FileSaveResult saved = file.Save(first);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"disputes.json", "disputes.json.conflict-1"}));
    EXPECT_EQ(dir.Read("disputes.json.conflict-1"), theirs);
    EXPECT_NE(saved.note.find(u"disputes.json.conflict-1"), std::u16string::npos) << "note";
}

} // namespace

namespace {
// The Credit Disputes page's sentence, read from the folder's file at a fixed
// today; a damaged file counts nothing and is left as it was.
TEST(SavedOverdueTest, CountsTheSavedLogsOverdueDisputes) {
    const CalendarDate today = {2026, 3, 10};
    DisputeRecord waiting;
    waiting.status = DisputeStatus::Sent;
    waiting.dateSent = CalendarDate{2026, 1, 15};
    DisputeRecord answered = waiting;
    answered.status = DisputeStatus::Deleted;
    DisputeRecord notYetDue = waiting;
    notYetDue.dateSent = CalendarDate{2026, 3, 1};
    struct Case {
        DisputeCollection disputes;
        std::u16string sentence;
    };
    const Case cases[] = {
        {{answered, notYetDue}, u""},
        {{waiting, answered}, u"1 dispute has had no answer for more than 30 days"},
        {{waiting, notYetDue, waiting, waiting},
         u"3 disputes have had no answer for more than 30 days"},
    };
    for (const Case& c : cases) {
        TempDirectory dir;
        EXPECT_EQ(SavedOverdueSentence(dir.Path(), today), u"");
        ASSERT_TRUE(DisputeFile(dir.Path()).Save({c.disputes, {}}).saved);
        EXPECT_EQ(SavedOverdueSentence(dir.Path(), today), c.sentence);
    }
    TempDirectory dir;
    const Bytes damaged = DisputeBytesOf(R"({"version": 1, "disputes": [{"status": "sent", )");
    dir.Write(kDisputeFileName, damaged);
    EXPECT_EQ(SavedOverdueSentence(dir.Path(), today), u"");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{kDisputeFileName});
    EXPECT_EQ(dir.Read(kDisputeFileName), damaged);
}
} // namespace

} // namespace tallivant::disputes
