#include "disputes/logic/DisputeLetter.h"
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
    letter.sender = {u"Dana Q. Public", u"12 Elm Street\nApt 3\r\nSpringfield, IL 62701"};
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
// item with its account and the user's words, the enclosures ticked only.
TEST(DisputeLetterTest, ADisputeLetterHoldsWhatTheUserTypedAndAsks) {
    DisputeRecord named = Item(u"4111-22", DisputeKind::Collection, u"Paid in full in 2021.");
    named.creditor = u"Acme Bank";
    LetterInput letter =
        Letter(LetterKind::Dispute,
               {named, Item(u"", DisputeKind::Inquiry, u"I never applied.\nNot me.")});
    letter.enclosures = {Enclosure::MarkedReportPage, Enclosure::CopyOfId};
    const std::vector<LetterBlock> blocks = LetterText(letter);
    ASSERT_EQ(blocks.size(), 11u);
    EXPECT_EQ(blocks[0].lines, (std::vector<std::u16string>{u"Dana Q. Public", u"12 Elm Street",
                                                            u"Apt 3", u"Springfield, IL 62701"}));
    EXPECT_EQ(blocks[1].lines, (std::vector<std::u16string>{
                                   u"Social Security number: ______________________________",
                                   u"Date of birth: ______________________________"}));
    EXPECT_EQ(blocks[2].lines, std::vector<std::u16string>{u"March 5, 2026"});
    EXPECT_EQ(blocks[3].lines,
              (std::vector<std::u16string>{u"Experian", u"P.O. Box 4500", u"Allen, TX 75013"}));
    EXPECT_TRUE(blocks[6].paragraph);
    EXPECT_EQ(blocks[7].lines, (std::vector<std::u16string>{
                                   u"1. Acme Bank, account number 4111-22 (Collection)",
                                   u"    Paid in full in 2021.", u"2. No account number (Inquiry)",
                                   u"    I never applied.", u"    Not me."}));
    EXPECT_EQ(blocks[8].lines[0], u"I request that these items be investigated and corrected or "
                                  u"deleted. Please send me the results of your investigation in "
                                  u"writing.");
    EXPECT_EQ(blocks[9].lines, (std::vector<std::u16string>{
                                   u"Enclosures:", u"- A copy of my identification",
                                   u"- The page of my credit report with the item marked"}));
    EXPECT_EQ(blocks[10].lines.back(), u"Dana Q. Public");

    letter.enclosures.clear();
    EXPECT_FALSE(Holds(AllLines(letter), u"Enclosures:"));
    letter.recipient = {u"Acme Collections", u""};
    const std::vector<std::u16string> blank = AllLines(letter);
    EXPECT_EQ(blank[7], u"Acme Collections");
    EXPECT_EQ(blank[8], u"______________________________");
}

TEST(DisputeLetterTest, FollowUpAndGoodwillLetters) {
    const LetterInput followUp =
        Letter(LetterKind::FollowUp, {Item(u"4111-22", DisputeKind::ChargeOff, u"Never late.")});
    const std::vector<std::u16string> lines = AllLines(followUp);
    EXPECT_TRUE(Holds(lines, u"Re: Follow-up to my dispute sent on January 15, 2026"));
    EXPECT_TRUE(Holds(lines, u"I sent you a dispute on January 15, 2026 about the items listed "
                             u"below, and I have not received the results of your investigation."));
    EXPECT_TRUE(Holds(lines, u"    Never late."));
    EXPECT_TRUE(Holds(lines, u"Social Security number:"));
    LetterInput twoDays = followUp;
    twoDays.items.push_back(twoDays.items.front());
    twoDays.items.back().dateSent = CalendarDate{2026, 1, 16};
    EXPECT_TRUE(Holds(AllLines(twoDays), u"I sent you a dispute about the items listed below"));

    DisputeRecord late =
        Item(u"5500-9", DisputeKind::LatePayment, u"I was in hospital that month.");
    late.creditor = u"First Bank";
    LetterInput goodwill = Letter(LetterKind::Goodwill, {late});
    goodwill.recipient = {u"First Bank", u"1 Main St\nDover, DE 19901"};
    const std::vector<std::u16string> asks = AllLines(goodwill);
    EXPECT_TRUE(Holds(asks, u"Re: Request for a goodwill adjustment"));
    // The letter goes to the creditor: the item does not name it again.
    EXPECT_TRUE(Holds(asks, u"1. Account number 5500-9 (Late payment)"));
    EXPECT_TRUE(Holds(asks, u"    I was in hospital that month."));
    // It asks what the creditor can do: change what it reports.
    EXPECT_TRUE(Holds(asks, u"updating this account so that the reports you make to the credit "
                            u"bureaus no longer show this late payment."));
    // A creditor has the account already; nothing asks for more.
    EXPECT_FALSE(Holds(asks, u"Social Security number"));
    EXPECT_FALSE(Holds(asks, u"dispute"));
}

TEST(DisputeLetterTest, WhichDisputesEachKindOfLetterIsFor) {
    const CalendarDate today = {2026, 3, 10};
    DisputeRecord overdue = Item(u"1", DisputeKind::LatePayment, u"x");
    overdue.creditor = u"First Bank";
    DisputeRecord answered = overdue;
    answered.status = DisputeStatus::Verified;
    const DisputeRecord collection = Item(u"2", DisputeKind::Collection, u"x");
    DisputeRecord unnamed = overdue;
    unnamed.creditor.clear();
    DisputeRecord elsewhere = overdue;
    elsewhere.creditor = u"Store Card";
    struct Case {
        LetterKind kind;
        std::vector<const DisputeRecord*> items;
        std::u16string why;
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
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(WhyNoLetterOfKind(cases[i].kind, cases[i].items, today), cases[i].why) << i;
    }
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
    ASSERT_EQ(layout.pages.size(), 3u);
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
    static_assert(sizeof(YourDetails) == 2 * sizeof(std::u16string));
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
}
} // namespace
