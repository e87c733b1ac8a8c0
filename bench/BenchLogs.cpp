/*
 * Builds large score and creditor logs for benchmarks. Each field is worked out from the index or
 * from a generator with a fixed seed, so every run gets the same data.
 */
#include "bench/BenchLogs.h"

#include <cstdint>
#include <random>
#include <string>

using namespace tallivant::test_support;

ScoreCollection BenchScores(std::size_t count) {
    ScoreCollection scores(count);
    for (std::size_t i = 0; i < count; ++i) {
        ScoreRecord& r = scores[i];
        r.bureau = static_cast<std::int32_t>(i % 4);
        r.date.year = static_cast<std::uint16_t>(1990 + (i * 7) % 30);
        r.date.month = static_cast<std::uint16_t>(1 + (i * 5) % 12);
        // Days stop at 28, so every month gets a valid date.
        r.date.day = static_cast<std::uint16_t>(1 + (i * 3) % 28);
        r.date.hour = static_cast<std::uint16_t>(i % 24);
        r.date.minute = static_cast<std::uint16_t>((i * 11) % 60);
        r.date.second = static_cast<std::uint16_t>((i * 13) % 60);
        r.name = u"Reading " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        // Scores fall in 300 to 900. For i = 17, 629 % 601 is 28, giving a score of 328.
        r.score = static_cast<std::int32_t>(300 + (i * 37) % 601);
        // The notes hold a CR LF pair and double quotes, characters a text format has to escape.
        r.notes = u"Checked online after the\r\nstatement arrived, \"as promised\"";
    }
    return scores;
}

CreditorCollection BenchCreditors(std::size_t count) {
    static const char16_t* const kWords[] = {u"Bank",   u"card",   u"Credit", u"union",
                                             u"Dental", u"Motors", u"Store",  u"loans"};
    // std::mt19937 is fully specified by the standard, so the seed 1234 gives the same names and
    // amounts with every library.
    std::mt19937 random(1234);
    CreditorCollection creditors(count);
    for (std::size_t i = 0; i < count; ++i) {
        CreditorRecord& r = creditors[i];
        r.creditorName = std::u16string(kWords[random() % 8]) + u" " + kWords[random() % 8] + u" " +
                         std::u16string(1, static_cast<char16_t>(u'A' + random() % 26));
        r.accountNumber =
            u"4000-1234-5678-" + std::u16string(4, static_cast<char16_t>(u'0' + i % 10));
        r.mailingAddresses = u"PO Box 1234, Springfield, ST 00000";
        // The full 32-bit draw is used, so amounts span the whole uint32 range.
        r.amountOwed = static_cast<std::uint32_t>(random());
    }
    return creditors;
}
