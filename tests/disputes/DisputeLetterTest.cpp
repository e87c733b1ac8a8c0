#include "disputes/logic/DisputeLetter.h"
#include "common/logic/CreditBureaus.h"
#include "core/TextConversion.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeFileFormat.h"
#include "disputes/logic/LetterPrintout.h"
#include "info/logic/PageLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace tallivant::disputes {

using namespace test_support;

namespace {

DisputeRecord Item(std::u16string account, DisputeKind kind, std::u16string reason) {
    DisputeRecord d;
    d.recipient = u"Experian";
    d.accountNumber = std::move(account);
    d.kind = kind;
    d.reason = std::move(reason);
    d.status = DisputeStatus::Sent;
    d.dateSent = CalendarDate{2026, 1, 15};
    return d;
}

LetterInput Letter(LetterKind kind, std::vector<DisputeRecord> items) {
    LetterInput letter;
    letter.kind = kind;
    letter.sender = {u"Dana Q. Public", u"12 Elm Street\nApt 3\r\nSpringfield, IL 62701",
                     u"555-0100"};
    letter.date = {2026, 3, 5};
    letter.recipient = {u"Experian", BureauDisputeAddress(u"Experian")};
    letter.items = std::move(items);
    return letter;
}

// Every line of the letter, in order.
std::vector<std::u16string> AllLines(const LetterInput& letter) {
    std::vector<std::u16string> lines;
    for (const LetterBlock& block : LetterText(letter)) {
        lines.insert(lines.end(), block.lines.begin(), block.lines.end());
    }
    return lines;
}

// Every printed text of the print-out, in order over its pages.
std::vector<std::u16string> PrintedLines(const PrintLayout& layout) {
    std::vector<std::u16string> lines;
    for (const PrintPage& page : layout.pages) {
        for (const PrintText& text : page.texts) {
            lines.push_back(text.text);
        }
    }
    return lines;
}

bool Holds(const std::vector<std::u16string>& lines, std::u16string_view text) {
    return std::any_of(lines.begin(), lines.end(), [text](const std::u16string& line) {
        return line.find(text) != std::u16string::npos;
    });
}

// The dispute letter, block by block: the sender, lines for the identity
// numbers, the date, the bureau's address (its name once), the request, each
// item with its creditor, account, what is wrong and the action wanted, the
// enclosures ticked only.
TEST(DisputeLetterTest, ADisputeLetterHoldsWhatTheUserTypedAndAsks) {
    DisputeRecord named = Item(u"4111-22", DisputeKind::Collection, u"Paid in full in 2021.");
    named.creditor = u"Acme Bank";
    named.correctTo = u"a zero balance";
    named.confirmationNumber = u"CN-77";
    LetterInput letter =
        Letter(LetterKind::Dispute,
               {named, Item(u"", DisputeKind::Inquiry, u"I never applied.\nNot me.")});
    letter.enclosures = {Enclosure::MarkedReportPage, Enclosure::CopyOfId};
    const std::vector<LetterBlock> blocks = LetterText(letter);
    ASSERT_EQ(blocks.size(), 11u);
    EXPECT_EQ(blocks[0].lines,
              (std::vector<std::u16string>{u"Dana Q. Public", u"12 Elm Street", u"Apt 3",
                                           u"Springfield, IL 62701", u"Telephone: 555-0100"}));
    EXPECT_EQ(blocks[1].lines, (std::vector<std::u16string>{
                                   u"Social Security number: ______________________________",
                                   u"Date of birth: ______________________________"}));
    EXPECT_EQ(blocks[2].lines, std::vector<std::u16string>{u"March 5, 2026"});
    EXPECT_EQ(blocks[3].lines,
              (std::vector<std::u16string>{u"Experian", u"P.O. Box 4500", u"Allen, TX 75013"}));
    EXPECT_EQ(blocks[4].lines,
              (std::vector<std::u16string>{u"Re: Dispute of information in my credit report",
                                           u"Report confirmation number: CN-77"}));
    EXPECT_TRUE(blocks[6].paragraph);
    EXPECT_EQ(blocks[7].lines,
              (std::vector<std::u16string>{u"1. Acme Bank, account number 4111-22 (Collection)",
                                           u"    What is wrong: Paid in full in 2021.",
                                           u"    Action wanted: correct to a zero balance",
                                           u"2. No account number (Inquiry)",
                                           u"    What is wrong: I never applied.", u"    Not me.",
                                           u"    Action wanted: delete"}));
    EXPECT_EQ(blocks[9].lines, (std::vector<std::u16string>{
                                   u"Enclosures:", u"- A copy of my identification",
                                   u"- The page of my credit report with the item marked"}));
    EXPECT_EQ(blocks[10].lines.back(), u"Dana Q. Public");

    letter.enclosures.clear();
    EXPECT_FALSE(Holds(AllLines(letter), u"Enclosures:"));
    // To a collector: no identity-number lines and no confirmation number,
    // blank lines for an address not known.
    letter.recipient = {u"Acme Collections", u""};
    const std::vector<std::u16string> blank = AllLines(letter);
    EXPECT_EQ(blank[6], u"Acme Collections");
    EXPECT_EQ(blank[7], u"______________________________");
    EXPECT_FALSE(Holds(blank, u"Social Security"));
    EXPECT_FALSE(Holds(blank, u"Date of birth"));
    EXPECT_FALSE(Holds(blank, u"confirmation"));
}

// Each kind of letter: the lines it must hold and those it must not, to a
// bureau and to a creditor or collector.
TEST(DisputeLetterTest, EachKindOfLetterHoldsItsLinesAndNoOthers) {
    DisputeRecord item = Item(u"4111-22", DisputeKind::Collection, u"Never mine.");
    item.creditor = u"First Bank";
    item.confirmationNumber = u"CN-1";
    item.validationNoticeReceived = CalendarDate{2026, 2, 27};
    const std::u16string bureau = u"Experian";
    const std::u16string collector = u"Acme Collections";
    struct Case {
        LetterKind kind;
        std::u16string to;
        std::vector<std::u16string> holds;
        std::vector<std::u16string> never;
    };
    const std::vector<std::u16string> bureauOnly = {u"Social Security number:", u"Date of birth:",
                                                    u"Report confirmation"};
    const std::u16string head = u"1. First Bank, account number 4111-22 (Collection)";
    const std::vector<Case> cases = {
        {LetterKind::Dispute,
         bureau,
         {head, u"Social Security number:", u"Date of birth:", u"Report confirmation number: CN-1",
          u"What is wrong: Never mine.", u"Action wanted: delete", u"Telephone: 555-0100"},
         {u"1681", u"1692"}},
        {LetterKind::Dispute, collector, {head, u"Action wanted: delete"}, bureauOnly},
        {LetterKind::FollowUp,
         bureau,
         {head, u"Re: Follow-up to my dispute sent on January 15, 2026",
          u"I sent you a dispute on January 15, 2026 about the items", u"1681i(a)(1)(A)",
          u"1681i(a)(5)(A)", u"within 30 days", u"Action wanted: delete", u"Date of birth:"},
         {u"1692", u"1681i(a)(7)"}},
        {LetterKind::FollowUp, collector, {head, u"What is wrong: Never mine."}, bureauOnly},
        {LetterKind::Goodwill,
         u"First Bank",
         {head, u"    Never mine.", u"Re: Request for a goodwill adjustment"},
         {u"Social Security", u"Date of birth", u"dispute", u"What is wrong", u"1681"}},
        {LetterKind::MethodOfVerification,
         bureau,
         {head, u"Re: Request for the method of verification", u"1681i(a)(7)",
          u"1681i(a)(6)(B)(iii)", u"within 15 days", u"verified as accurate",
          u"Action wanted: delete", u"Social Security number:"},
         {u"1692", u"1681i(a)(5)"}},
        {LetterKind::DebtValidation,
         collector,
         {head, u"Re: Request for validation of a debt", u"your notice on February 27, 2026",
          u"1692g(b)", u"verification of this debt", u"name and address of the original creditor",
          u"    Never mine."},
         {u"1681", u"Social Security", u"Date of birth", u"confirmation"}},
        {LetterKind::ConsumerStatement,
         bureau,
         {head, u"Re: Statement of dispute for my file", u"1681i(b)", u"The debt was paid.",
          u"Report confirmation number: CN-1"},
         {u"1692", u"1681i(a)"}},
    };
    for (const Case& c : cases) {
        LetterInput letter = Letter(c.kind, {item});
        letter.recipient = {c.to, BureauDisputeAddress(c.to)};
        letter.statement = u"The debt was paid.";
        const std::vector<std::u16string> lines = AllLines(letter);
        for (const std::u16string& text : c.holds) {
            EXPECT_TRUE(Holds(lines, text)) << static_cast<int>(c.kind) << " " << Utf16ToUtf8(c.to)
                                            << ": " << Utf16ToUtf8(text);
        }
        for (const std::u16string& text : c.never) {
            EXPECT_FALSE(Holds(lines, text)) << static_cast<int>(c.kind) << " " << Utf16ToUtf8(c.to)
                                             << ": " << Utf16ToUtf8(text);
        }
        // Every letter keeps its signature room and closing.
        EXPECT_EQ(lines.back(), u"Dana Q. Public");
    }
    // Items sent on different days: the letter names no one day.
    LetterInput twoDays = Letter(LetterKind::FollowUp, {item, item});
    twoDays.items.back().dateSent = CalendarDate{2026, 1, 16};
    EXPECT_TRUE(Holds(AllLines(twoDays), u"I sent you a dispute about the items listed below"));
}

// A consumer statement holds at most 100 words, counted at spaces and line
// breaks; beyond, the count is shown.
TEST(DisputeLetterTest, AConsumerStatementHoldsAtMostAHundredWords) {
    std::u16string hundred;
    for (int i = 0; i < 100; ++i) {
        hundred += i % 10 == 9 ? u"word\n" : u"word  ";
    }
    struct Case {
        std::u16string statement;
        std::u16string why;
    };
    const Case cases[] = {
        {hundred, u""},
        {hundred + u"one more", u"The statement has 102 words: a consumer statement holds at "
                                u"most 100. Shorten it."},
        {u" \n\t", kStatementNeeded},
        {u"Paid\u00a0in full.", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WhyNoStatement(c.statement), c.why) << Utf16ToUtf8(c.statement);
    }
    EXPECT_EQ(WordCount(u"Paid\u00a0in full."), 3u);
}

TEST(DisputeLetterTest, WhichDisputesEachKindOfLetterIsFor) {
    DisputeRecord overdue = Item(u"1", DisputeKind::LatePayment, u"x");
    overdue.creditor = u"First Bank";
    DisputeRecord answered = overdue;
    answered.status = DisputeStatus::Verified;
    const DisputeRecord collection = Item(u"2", DisputeKind::Collection, u"x");
    DisputeRecord unnamed = overdue;
    unnamed.creditor.clear();
    DisputeRecord elsewhere = overdue;
    elsewhere.creditor = u"Store Card";
    // A collection with a collector, its notice came on the last day of a leap February.
    DisputeRecord collected = Item(u"3", DisputeKind::Collection, u"x");
    collected.recipient = u"Acme Collections";
    collected.creditor = u"First Bank";
    collected.validationNoticeReceived = CalendarDate{2028, 2, 29};
    DisputeRecord noNotice = collected;
    noNotice.validationNoticeReceived.reset();
    DisputeRecord toCreditor = collected;
    toCreditor.recipient = u"First Bank";
    const CalendarDate lastDay = {2028, 3, 30};
    const CalendarDate dayAfter = {2028, 3, 31};
    struct Case {
        LetterKind kind;
        std::vector<const DisputeRecord*> items;
        std::u16string why;
        CalendarDate today = {2026, 3, 10};
    };
    const std::vector<Case> cases = {
        {LetterKind::Dispute, {&answered, &collection}, u""},
        {LetterKind::FollowUp, {&overdue, &collection}, u""},
        {LetterKind::FollowUp, {&overdue, &answered}, kFollowUpNeedsOverdue},
        {LetterKind::Goodwill, {&overdue, &answered}, u""},
        {LetterKind::Goodwill, {&overdue, &collection}, kGoodwillNeedsLatePayment},
        {LetterKind::Goodwill, {&overdue, &unnamed}, kGoodwillNeedsCreditor},
        {LetterKind::Goodwill, {&overdue, &elsewhere}, kGoodwillCreditorsDiffer},
        // A letter to a bureau needs no creditor.
        {LetterKind::Dispute, {&unnamed, &elsewhere}, u""},
        {LetterKind::MethodOfVerification, {&answered}, u""},
        {LetterKind::MethodOfVerification, {&answered, &overdue}, kAfterVerifiedOnly},
        {LetterKind::ConsumerStatement, {&answered}, u""},
        {LetterKind::ConsumerStatement, {&collection}, kAfterVerifiedOnly},
        // 30 days after February 29 is March 30.
        {LetterKind::DebtValidation, {&collected}, u"", lastDay},
        {LetterKind::DebtValidation, {&collected}, kValidationTooLate, dayAfter},
        {LetterKind::DebtValidation, {&noNotice}, kValidationNeedsNotice, lastDay},
        // Not to the original creditor, and not to a bureau.
        {LetterKind::DebtValidation, {&toCreditor}, kValidationNeedsCollection, lastDay},
        {LetterKind::DebtValidation, {&collection}, kValidationNeedsCollection, lastDay},
        {LetterKind::DebtValidation, {&collected, &overdue}, kValidationNeedsCollection, lastDay},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(WhyNoLetterOfKind(cases[i].kind, cases[i].items, cases[i].today), cases[i].why)
            << i;
    }
    EXPECT_EQ(ValidationDeadline(collected), lastDay);
    EXPECT_EQ(ValidationDeadline(noNotice), std::nullopt);
    EXPECT_EQ(ValidationWindowSentence(collected, lastDay),
              u"You may ask the collector to validate this debt (a debt validation letter) until "
              u"2028-03-30: 30 days from its validation notice.");
    EXPECT_EQ(ValidationWindowSentence(collected, dayAfter),
              u"The 30 days to ask the collector to validate this debt ended on 2028-03-30.");
    EXPECT_EQ(ValidationWindowSentence(noNotice, lastDay), u"");
}

// A goodwill letter goes to the items' creditor, any other letter to the
// disputes' recipient; a creditor at the address the creditor log holds for
// it when it holds one that fits.
TEST(DisputeLetterTest, EachKindOfLetterGoesToItsRecipientAtTheAddressKnown) {
    const std::vector<CreditorContact> log = {
        {u"First Bank", u"5500-9", u"1 Main St\nDover, DE 19901"},
        {u"First Bank", u"7777", u"P.O. Box 9\nWilmington, DE 19801"},
        {u"Store Card", u"", u""},
        {u"City Loans", u"", u"8 Oak Road"},
        {u"City Loans", u"12", u" \n"},
    };
    struct Case {
        LetterKind kind;
        std::u16string recipient;
        std::u16string creditor;
        std::u16string account;
        LetterRecipient expected;
    };
    const std::u16string bureau = u"Experian";
    const LetterRecipient toBureau = {bureau, BureauDisputeAddress(bureau)};
    const Case cases[] = {
        {LetterKind::Goodwill,
         bureau,
         u"First Bank",
         u"7777",
         {u"First Bank", u"P.O. Box 9\nWilmington, DE 19801"}},
        // Two addresses and neither for this account: lines to fill by hand.
        {LetterKind::Goodwill, bureau, u"First Bank", u"1234", {u"First Bank", u""}},
        {LetterKind::Goodwill, bureau, u"Store Card", u"1", {u"Store Card", u""}},
        {LetterKind::Goodwill, bureau, u"Not In The Log", u"1", {u"Not In The Log", u""}},
        // The one address the creditors of that name hold.
        {LetterKind::Goodwill, bureau, u"City Loans", u"12", {u"City Loans", u"8 Oak Road"}},
        {LetterKind::Dispute, bureau, u"First Bank", u"7777", toBureau},
        {LetterKind::FollowUp, bureau, u"First Bank", u"7777", toBureau},
        // A dispute sent to a creditor of the log, or to a collector it does not hold.
        {LetterKind::Dispute,
         u"First Bank",
         u"",
         u"5500-9",
         {u"First Bank", u"1 Main St\nDover, DE 19901"}},
        {LetterKind::Dispute, u"Acme Collections", u"", u"5500-9", {u"Acme Collections", u""}},
    };
    for (const Case& c : cases) {
        DisputeRecord item = Item(c.account, DisputeKind::LatePayment, u"x");
        item.recipient = c.recipient;
        item.creditor = c.creditor;
        const LetterRecipient to = LetterRecipientOf(c.kind, {item}, log);
        EXPECT_EQ(to.name, c.expected.name) << Utf16ToUtf8(c.creditor);
        EXPECT_EQ(to.address, c.expected.address)
            << Utf16ToUtf8(c.creditor) << " " << Utf16ToUtf8(c.account);
    }
}

// The print-out: paragraphs wrapped at word boundaries with no word lost, a
// word longer than a line broken, every line cut to the printable width, and
// a letter of many items on further pages.
TEST(LetterPrintoutTest, WrapsParagraphsAndBreaksPages) {
    EXPECT_EQ(WrapText(u"one two  three", 7), (std::vector<std::u16string>{u"one two", u"three"}));
    EXPECT_EQ(WrapText(u"ab abcdefghij c", 4),
              (std::vector<std::u16string>{u"ab", u"abcd", u"efgh", u"ij c"}));
    EXPECT_EQ(WrapText(u"", 4), std::vector<std::u16string>{});

    std::vector<DisputeRecord> items;
    for (int i = 0; i < 40; ++i) {
        items.push_back(Item(u"ACCT-" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)),
                             DisputeKind::Other, u"Reason"));
    }
    const PrintLayout layout = LetterPrintout(Letter(LetterKind::Dispute, items));
    EXPECT_EQ(layout.documentName, u"Dispute Letter");
    ASSERT_EQ(layout.pages.size(), 4u);
    std::vector<std::u16string> printed = PrintedLines(layout);
    std::vector<std::u16string> expected;
    for (const std::u16string& line : AllLines(Letter(LetterKind::Dispute, items))) {
        if (line.size() <= kLetterColumns) {
            if (!line.empty()) {
                expected.push_back(line);
            }
        } else {
            for (const std::u16string& part : WrapText(line, kLetterColumns)) {
                expected.push_back(part);
            }
        }
    }
    EXPECT_EQ(printed, expected);
    for (const PrintPage& page : layout.pages) {
        for (const PrintText& text : page.texts) {
            EXPECT_TRUE(text.fitWidth.has_value());
            EXPECT_LE(text.text.size(), kLetterColumns);
        }
        EXPECT_EQ(page.texts.front().y, -200);
    }
}

// Nothing a person typed is cut: a 220-character reason, an address line and
// an account longer than the page wrap under their own indent, every word
// printed once and in order, no line past the page.
TEST(LetterPrintoutTest, LongLinesWrapAndKeepEveryWord) {
    std::u16string reason;
    for (int i = 0; reason.size() < 220; ++i) {
        reason += u"word" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u" ";
    }
    reason += u"END.";
    DisputeRecord item = Item(std::u16string(90, u'7'), DisputeKind::Other, reason);
    item.creditor = u"A Creditor With A Rather Long Name Incorporated";
    item.correctTo = u"the balance of zero dollars reported since the account was closed in 2019 "
                     u"by agreement";
    LetterInput letter = Letter(LetterKind::Dispute, {item});
    letter.sender.address = u"Unit 5, The Old Mill Buildings, 1234 Long Country Road West, "
                            u"Springfield Township, IL 62701-1234";
    const PrintLayout layout = LetterPrintout(letter);
    std::u16string printed;
    std::u16string typed;
    for (const std::u16string& line : PrintedLines(layout)) {
        EXPECT_LE(line.size(), kLetterColumns) << Utf16ToUtf8(line);
        printed += line + u" ";
    }
    for (const std::u16string& line : AllLines(letter)) {
        typed += line + u" ";
    }
    const auto words = [](const std::u16string& text) {
        std::vector<std::u16string> list;
        for (const std::u16string& word : WrapText(text, 1000000)) {
            std::u16string rest = word;
            for (std::size_t at = 0; (at = rest.find(u' ')) != std::u16string::npos;) {
                list.push_back(rest.substr(0, at));
                rest.erase(0, at + 1);
            }
            list.push_back(rest);
        }
        return list;
    };
    // The account of 90 digits is broken at the line's end: its pieces join again.
    std::u16string joinedPrinted;
    for (const std::u16string& word : words(printed)) {
        joinedPrinted += word + u"|";
    }
    EXPECT_NE(joinedPrinted.find(u"END.|"), std::u16string::npos);
    EXPECT_NE(joinedPrinted.find(u"2019|by|agreement|"), std::u16string::npos);
    EXPECT_NE(joinedPrinted.find(u"Springfield|Township,|IL|62701-1234|"), std::u16string::npos);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), u'7'),
              std::count(typed.begin(), typed.end(), u'7'));
    // The reason's continuation stands under its first line's indent.
    const std::vector<std::u16string> lines = PrintedLines(layout);
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::u16string& line) {
        return line.starts_with(u"    What is wrong: ");
    });
    ASSERT_NE(first, lines.end());
    ASSERT_NE(first + 1, lines.end());
    EXPECT_TRUE((first + 1)->starts_with(u"    word")) << Utf16ToUtf8(*(first + 1));
    EXPECT_EQ(words(printed).size(), words(typed).size() + 1);
}

// Nothing kept names an identity number: not a key of the dispute file, and
// not a member of the details typed for the letters (which hold a name and an
// address only).
TEST(DisputeLetterTest, NoIdentityNumberIsKeptAnywhere) {
    DisputeRecord full = Item(u"1", DisputeKind::PublicRecord, u"x");
    full.dateReceived = full.dateSent;
    full.dueDateSet = full.dateSent;
    full.dateAnswered = full.dateSent;
    full.firstDelinquency = full.dateSent;
    std::string json = DisputeLogJson({{full}, {}});
    std::transform(json.begin(), json.end(), json.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"ssn", "social", "security", "birth"}) {
        EXPECT_EQ(json.find(word), std::string::npos) << word;
    }
    static_assert(sizeof(YourDetails) == 3 * sizeof(std::u16string));
}

} // namespace

namespace {
// A letter to a bureau, named as the bureaus page names it, goes to the
// address where that bureau takes disputes by mail, under its name.
TEST(DisputeLetterTest, EachBureauOfTheBureausPageIsAddressedWhereItTakesDisputes) {
    struct Case {
        std::u16string pageName;
        std::vector<std::u16string> address;
    };
    const Case cases[] = {
        {PageLines::kEquifaxName,
         {u"Equifax Information Services LLC", u"P.O. Box 740256", u"Atlanta, GA 30374"}},
        // The name is not said twice.
        {PageLines::kExperianName, {u"P.O. Box 4500", u"Allen, TX 75013"}},
        {PageLines::kTransUnionName,
         {u"Trans Union LLC", u"Consumer Dispute Center", u"P.O. Box 2000", u"Chester, PA 19016"}},
    };
    for (const Case& c : cases) {
        LetterInput letter = Letter(LetterKind::Dispute, {Item(u"1", DisputeKind::Other, u"x")});
        letter.recipient = {c.pageName, BureauDisputeAddress(c.pageName)};
        const std::vector<std::u16string> lines = AllLines(letter);
        std::vector<std::u16string> expected = {c.pageName};
        expected.insert(expected.end(), c.address.begin(), c.address.end());
        EXPECT_NE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()),
                  lines.end())
            << Utf16ToUtf8(c.pageName);
    }
    EXPECT_EQ(BureauDisputeAddress(u"Acme Collections"), u"");

    // A method of verification request, sent on the last day of a leap
    // February: due 15 days after it arrives 5 days later.
    DisputeRecord answered = Item(u"9", DisputeKind::ChargeOff, u"Paid");
    answered.status = DisputeStatus::Verified;
    answered.dateAnswered = CalendarDate{2028, 2, 20};
    answered.notes = u"old notes";
    const DisputeRecord request = VerificationRequest(answered, {2028, 2, 29});
    EXPECT_EQ(request.recipient, answered.recipient);
    EXPECT_EQ(request.accountNumber, u"9");
    EXPECT_EQ(request.status, DisputeStatus::Sent);
    EXPECT_EQ(request.dateSent, (CalendarDate{2028, 2, 29}));
    EXPECT_EQ(request.dueDateSet, (CalendarDate{2028, 3, 20}));
    EXPECT_FALSE(request.dateAnswered);
    EXPECT_TRUE(request.notes.starts_with(u"Method of verification requested. The bureau has 15 "
                                          u"days"));

    // One dispute for all three bureaus: each its own, alike but for where it goes.
    const DisputeRecord one = Item(u"9", DisputeKind::ChargeOff, u"Paid");
    const std::vector<DisputeRecord> each = DisputesWithEveryBureau(one);
    ASSERT_EQ(each.size(), 3u);
    for (std::size_t i = 0; i < each.size(); ++i) {
        DisputeRecord same = each[i];
        EXPECT_EQ(same.recipient, CreditBureaus::kAll[i].name);
        same.recipient = one.recipient;
        EXPECT_EQ(same, one);
    }
}
} // namespace

} // namespace tallivant::disputes
