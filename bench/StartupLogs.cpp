// Writes a score log and a creditor log of the given sizes into a folder, for
// the start-up benchmark. Usage: bench_startup_logs <folder> <scores> <creditors>
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace tallivant::test_support;

namespace {
// Truncates any existing file, writes all bytes in one call and reports success from the stream's
// state just after the write; a path that cannot be opened gives false.
bool write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Appends the decimal digits of i to stem, one ASCII character each, so numbered(u"Creditor ", 42)
// gives u"Creditor 42".
std::u16string numbered(const char16_t* stem, std::size_t i) {
    std::u16string text = stem;
    for (char digit : std::to_string(i)) {
        text += static_cast<char16_t>(digit);
    }
    return text;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: bench_startup_logs <folder> <scores> <creditors>\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    // strtoul gives 0 for text that is not a number, so such an argument writes an empty log
    // rather than failing.
    const auto scoreCount = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
    const auto creditorCount = static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10));

    ScoreCollection scores(scoreCount);
    for (std::size_t i = 0; i < scoreCount; ++i) {
        ScoreRecord& r = scores[i];
        // Every field cycles with i: record 37 has bureau 1, date 2002-02-10 at 13:37, weekday 2
        // and score 337, and scores stay within 300 to 900.
        r.bureau = static_cast<std::int32_t>(i % 4);
        r.date = DateTime{{static_cast<int>(1995 + i % 30), static_cast<int>(1 + i % 12),
                           static_cast<int>(1 + i % 28)}};
        r.date.hour = static_cast<int>(i % 24);
        r.date.minute = static_cast<int>(i % 60);
        r.date.weekday = static_cast<int>(i % 7);
        r.name = numbered(u"Reading ", i);
        r.score = static_cast<std::int32_t>(300 + i % 601);
        r.notes = u"Paid the card down";
    }
    CreditorCollection creditors(creditorCount);
    for (std::size_t i = 0; i < creditorCount; ++i) {
        CreditorRecord& r = creditors[i];
        r.creditorName = numbered(u"Creditor ", i);
        // Numbering from 1000000 gives every account seven digits, so record 5 gets
        // u"4000-1000005".
        r.accountNumber = numbered(u"4000-", 1000000 + i);
        r.mailingAddresses = u"PO Box 1, Springfield";
        // Amounts run from 100 to 50099; record 3 owes 100 + 23757 = 23857.
        r.amountOwed = static_cast<std::uint32_t>(100 + (i * 7919) % 50000);
    }
    // The creditor log is written only if the score log was; either failure exits with 1, unlike
    // the 2 of a bad usage.
    if (!write(folder + "/monitor.sav", ScoreFile::Bytes(scores)) ||
        !write(folder + "/creditor.sav", CreditorFile::Bytes(creditors))) {
        std::fprintf(stderr, "cannot write the logs in %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
