/*
 * Builds the text of printed dispute letters as a list of LetterBlocks, and decides which letters
 * the chosen items allow. WhyNoLetterOfKind returns an empty string when a letter kind may be
 * written, or the reason it may not. LetterRecipientOf picks the addressee from the first item:
 * the creditor for a goodwill letter, else the recipient, with its address looked up among the
 * bureaus and then the creditor log. LetterText then assembles the sender, a bureau-only SSN and
 * birth-date block, the date, the recipient and the subject, then the body for the letter kind,
 * the enclosures and the closing. The date helpers supply due dates, validation deadlines and the
 * letter's date text.
 */
#include "disputes/logic/DisputeLetter.h"

#include "common/logic/CreditBureaus.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTexts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace tallivant::disputes {

namespace {

// Printed where the user writes by hand: a missing address, identity numbers and the signature.
constexpr char16_t kBlank[] = u"______________________________";

// std::to_string gives ASCII digits and sign, so widening each char gives the same text in UTF-16.
std::u16string Number(int value) {
    std::u16string text;
    for (char c : std::to_string(value)) {
        text += static_cast<char16_t>(c);
    }
    return text;
}

// The text's lines, split at line feeds (a CR before one dropped), empty lines
// left out.
std::vector<std::u16string> LinesOf(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    // The loop runs while start <= size, so the last segment is read even without a trailing line
    // feed. Empty text yields one empty segment, which is dropped. Example: u"a\r\n \nb" gives
    // {"a", "b"}.
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        std::u16string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == u'\r') {
            line.pop_back();
        }
        // Lines holding only spaces and tabs are dropped along with empty ones.
        if (line.find_first_not_of(u" \t") != std::u16string::npos) {
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

// Lines and Paragraph differ only in the flag passed as LetterBlock's first member; Paragraph
// always holds one string.
LetterBlock Lines(std::vector<std::u16string> lines) {
    return {false, std::move(lines)};
}

LetterBlock Paragraph(std::u16string text) {
    return {true, {std::move(text)}};
}

// What each item says after its head.
enum class ItemDetail {
    // The user's words as they stand (a goodwill letter: nothing is wrong).
    Words,
    // What is wrong and the action wanted.
    WrongAndAction,
};

// Each item: its number, its creditor, the account and the kind, then the
// user's words.
LetterBlock ItemList(const LetterInput& letter, ItemDetail detail) {
    // Heads read like "1. First Bank, account number 1234 (...)" or "2. No account number (...)",
    // with ItemText in the parentheses. The user's lines follow, each indented four spaces.
    const std::vector<DisputeRecord>& items = letter.items;
    LetterBlock block;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DisputeRecord& item = items[i];
        std::u16string head = Number(static_cast<int>(i + 1)) + u". ";
        if (!item.creditor.empty()) {
            head += item.creditor + (item.accountNumber.empty()
                                         ? u", no account number"
                                         : u", account number " + item.accountNumber);
        } else {
            head += item.accountNumber.empty() ? u"No account number"
                                               : u"Account number " + item.accountNumber;
        }
        head += u" (" + ItemText(item) + u")";
        block.lines.push_back(std::move(head));
        std::vector<std::u16string> words = LinesOf(item.reason);
        // Only the first reason line gets the prefix; later lines are just indented. An empty
        // reason still prints "What is wrong: (not given)".
        if (detail == ItemDetail::WrongAndAction) {
            if (words.empty()) {
                words.emplace_back(u"What is wrong: (not given)");
            } else {
                words.front() = u"What is wrong: " + words.front();
            }
        }
        for (std::u16string& line : words) {
            block.lines.push_back(u"    " + std::move(line));
        }
        if (detail == ItemDetail::WrongAndAction) {
            std::vector<std::u16string> wanted = LinesOf(item.correctTo);
            // An empty correctTo asks for deletion; otherwise the first line of correctTo becomes
            // "Action wanted: correct to ...".
            if (wanted.empty()) {
                block.lines.emplace_back(u"    Action wanted: delete");
            } else {
                wanted.front() = u"Action wanted: correct to " + wanted.front();
                for (std::u16string& line : wanted) {
                    block.lines.push_back(u"    " + std::move(line));
                }
            }
        }
    }
    return block;
}

// The day the dispute went out, " on March 5, 2026", when every item went out
// that day; empty otherwise.
std::u16string SentOn(const std::vector<DisputeRecord>& items) {
    // The first item's date must be set, and every item's date must equal it. With mixed or
    // missing dates this returns empty, so a subject reads just "Follow-up to my dispute sent".
    if (!items.empty() && items.front().dateSent &&
        std::all_of(items.begin(), items.end(), [&items](const DisputeRecord& d) {
            return d.dateSent == items.front().dateSent;
        })) {
        return u" on " + LetterDate(*items.front().dateSent);
    }
    return {};
}

std::u16string EnclosureText(Enclosure enclosure) {
    switch (enclosure) {
    case Enclosure::CopyOfId:
        return u"A copy of my identification";
    case Enclosure::ProofOfAddress:
        return u"Proof of my address";
    case Enclosure::MarkedReportPage:
        // Falls through to the return after the switch, which also covers any value outside the
        // listed ones.
        break;
    }
    return u"The page of my credit report with the item marked";
}

// The mailing address the creditor log holds for the creditor of that name:
// the one of the items' account, else the one all its entries of that name
// share; empty when there is none or they differ.
std::u16string LoggedCreditorAddress(std::u16string_view name,
                                     const std::vector<DisputeRecord>& items,
                                     const std::vector<CreditorContact>& creditors) {
    std::optional<std::u16string> shared;
    bool sharedByAll = true;
    for (const CreditorContact& creditor : creditors) {
        if (creditor.name != name || LinesOf(creditor.mailingAddress).empty()) {
            continue;
        }
        const bool sameAccount =
            !creditor.accountNumber.empty() &&
            std::any_of(items.begin(), items.end(), [&creditor](const DisputeRecord& item) {
                return item.accountNumber == creditor.accountNumber;
            });
        if (sameAccount) {
            return creditor.mailingAddress;
        }
        sharedByAll = sharedByAll && (!shared || *shared == creditor.mailingAddress);
        shared = creditor.mailingAddress;
    }
    return shared && sharedByAll ? *shared : std::u16string();
}

} // namespace

std::u16string LetterDate(const CalendarDate& date) {
    static const std::array<const char16_t*, 12> kMonths = {
        u"January", u"February", u"March",     u"April",   u"May",      u"June",
        u"July",    u"August",   u"September", u"October", u"November", u"December"};
    // A month outside 1 through 12 prints no name, giving " 5, 2026" with a leading space.
    const std::u16string month =
        date.month >= 1 && date.month <= 12 ? kMonths[date.month - 1] : u"";
    return month + u" " + Number(date.day) + u", " + Number(date.year);
}

// Exact match on the bureau's name; anything else, including a creditor, gets an empty address.
std::u16string BureauDisputeAddress(std::u16string_view bureau) {
    for (const CreditBureau& each : CreditBureaus::kAll) {
        if (bureau == each.name) {
            return each.disputeAddress;
        }
    }
    return {};
}

bool IsBureau(std::u16string_view recipient) {
    // A recipient counts as a bureau only through a non-empty dispute address in
    // CreditBureaus::kAll.
    return !BureauDisputeAddress(recipient).empty();
}

// One copy of the dispute for each bureau, in kAll's order, differing only in recipient.
std::vector<DisputeRecord> DisputesWithEveryBureau(const DisputeRecord& dispute) {
    std::vector<DisputeRecord> each;
    for (const CreditBureau& bureau : CreditBureaus::kAll) {
        each.push_back(dispute);
        each.back().recipient = bureau.name;
    }
    return each;
}

DisputeRecord VerificationRequest(const DisputeRecord& answered, const CalendarDate& sent) {
    // Starts from a default record and copies only the fields that identify the item, so dates
    // answered, method, tracking, notes and kept unknown keys start fresh.
    DisputeRecord request;
    request.recipient = answered.recipient;
    request.creditor = answered.creditor;
    request.accountNumber = answered.accountNumber;
    request.kind = answered.kind;
    request.bankruptcyChapter = answered.bankruptcyChapter;
    request.reason = answered.reason;
    request.correctTo = answered.correctTo;
    request.confirmationNumber = answered.confirmationNumber;
    request.firstDelinquency = answered.firstDelinquency;
    request.status = DisputeStatus::Sent;
    request.dateSent = sent;
    // The due date is the send date plus the assumed mailing days plus the answer days; the note
    // tells the user to adjust it.
    request.dueDateSet = AddDays(sent, kVerificationMailDays + kVerificationAnswerDays);
    request.notes = u"Method of verification requested. The bureau has " +
                    Number(kVerificationAnswerDays) +
                    u" days from receiving the request to answer; the due date assumes it "
                    u"arrived " +
                    Number(kVerificationMailDays) +
                    u" days after it was sent. Change it once you know the day it arrived.";
    return request;
}

std::size_t WordCount(std::u16string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (char16_t c : text) {
        // Word breaks are space, tab, line feed, carriage return and no-break space; any other
        // character, including other whitespace, is part of a word. Example: u"a  b\n" counts 2.
        const bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x00A0;
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

// An empty result means the statement may be sent; blank text gets kStatementNeeded.
std::u16string WhyNoStatement(std::u16string_view statement) {
    const std::size_t words = WordCount(statement);
    if (words == 0) {
        return kStatementNeeded;
    }
    if (words > kMostStatementWords) {
        return u"The statement has " + Number(static_cast<int>(words)) +
               u" words: a consumer statement holds at most " +
               Number(static_cast<int>(kMostStatementWords)) + u". Shorten it.";
    }
    return {};
}

std::optional<CalendarDate> ValidationDeadline(const DisputeRecord& dispute) {
    if (!dispute.validationNoticeReceived) {
        return std::nullopt;
    }
    // Example: a notice received March 5 gives April 4.
    return AddDays(*dispute.validationNoticeReceived, 30);
}

std::u16string ValidationWindowSentence(const DisputeRecord& dispute, const CalendarDate& today) {
    const std::optional<CalendarDate> last = ValidationDeadline(dispute);
    if (!last) {
        return {};
    }
    // The message switches to the past once Before reports the deadline as earlier than today.
    if (Before(*last, today)) {
        return u"The 30 days to ask the collector to validate this debt ended on " +
               DateText(last) + u".";
    }
    return u"You may ask the collector to validate this debt (a debt validation letter) until " +
           DateText(last) + u": 30 days from its validation notice.";
}

std::u16string WhyNoLetterOfKind(LetterKind kind, const std::vector<const DisputeRecord*>& items,
                                 const CalendarDate& today) {
    // Items are checked in order, and the first item that fails returns its reason. A plain
    // dispute has no requirement for an item.
    for (const DisputeRecord* item : items) {
        switch (kind) {
        case LetterKind::Dispute:
            break;
        case LetterKind::FollowUp:
            if (!IsOverdue(*item, today)) {
                return kFollowUpNeedsOverdue;
            }
            break;
        case LetterKind::Goodwill:
            if (item->kind != DisputeKind::LatePayment) {
                return kGoodwillNeedsLatePayment;
            }
            break;
        case LetterKind::MethodOfVerification:
        case LetterKind::ConsumerStatement:
            // Both follow-ups to a verified answer need a bureau recipient with status Verified.
            if (item->status != DisputeStatus::Verified || !IsBureau(item->recipient)) {
                return kAfterVerifiedOnly;
            }
            break;
        case LetterKind::DebtValidation:
            // The original creditor is no debt collector: 1692g binds collectors only.
            if (item->kind != DisputeKind::Collection || IsBureau(item->recipient) ||
                item->recipient.empty() || item->recipient == item->creditor) {
                return kValidationNeedsCollection;
            }
            if (!item->validationNoticeReceived) {
                return kValidationNeedsNotice;
            }
            // Safe to dereference: the line above already returned when the notice date is
            // missing.
            if (Before(*ValidationDeadline(*item), today)) {
                return kValidationTooLate;
            }
            break;
        }
    }
    // Letters to a creditor need a creditor named on every item and the same creditor on all of
    // them, because LetterRecipientOf addresses only the first item's.
    if (GoesToCreditor(kind)) {
        for (const DisputeRecord* item : items) {
            if (item->creditor.empty()) {
                return kGoodwillNeedsCreditor;
            }
        }
        for (const DisputeRecord* item : items) {
            if (item->creditor != items.front()->creditor) {
                return kGoodwillCreditorsDiffer;
            }
        }
    }
    return {};
}

bool GoesToCreditor(LetterKind kind) {
    // Only the goodwill letter goes to the creditor; every other kind goes to the item's
    // recipient.
    return kind == LetterKind::Goodwill;
}

LetterRecipient LetterRecipientOf(LetterKind kind, const std::vector<DisputeRecord>& items,
                                  const std::vector<CreditorContact>& creditors) {
    // No items yields an empty name and address.
    if (items.empty()) {
        return {};
    }
    if (GoesToCreditor(kind)) {
        const std::u16string& creditor = items.front().creditor;
        return {creditor, LoggedCreditorAddress(creditor, items, creditors)};
    }
    // Only the first item's recipient is read.
    const std::u16string& recipient = items.front().recipient;
    std::u16string address = BureauDisputeAddress(recipient);
    if (address.empty()) {
        // A dispute sent to a creditor of the log goes to its address there.
        address = LoggedCreditorAddress(recipient, items, creditors);
    }
    return {recipient, std::move(address)};
}

std::vector<LetterBlock> LetterText(const LetterInput& letter) {
    // Whether the recipient is a bureau decides the identity blanks, the confirmation numbers in
    // the subject and the follow-up's legal paragraph.
    const bool toBureau = IsBureau(letter.recipient.name);
    std::vector<LetterBlock> blocks;
    std::vector<std::u16string> sender = LinesOf(letter.sender.name);
    for (std::u16string& line : LinesOf(letter.sender.address)) {
        sender.push_back(std::move(line));
    }
    for (std::u16string& line : LinesOf(letter.sender.telephone)) {
        sender.push_back(u"Telephone: " + std::move(line));
    }
    blocks.push_back(Lines(std::move(sender)));
    if (toBureau) {
        // The bureau needs them to find the file; they are never kept, so the
        // user writes them on the printed letter.
        blocks.push_back(Lines({u"Social Security number: " + std::u16string(kBlank),
                                u"Date of birth: " + std::u16string(kBlank)}));
    }
    blocks.push_back(Lines({LetterDate(letter.date)}));
    std::vector<std::u16string> recipient = LinesOf(letter.recipient.name);
    std::vector<std::u16string> address = LinesOf(letter.recipient.address);
    // Two blank lines give the user room to write the address by hand.
    if (address.empty()) {
        address = {kBlank, kBlank};
    }
    for (std::u16string& line : address) {
        // A bureau's address names the bureau again on its first line.
        if (recipient.empty() || line != recipient.front()) {
            recipient.push_back(std::move(line));
        }
    }
    blocks.push_back(Lines(std::move(recipient)));

    // Each case calls this first, so the subject and salutation come before the body. For a bureau
    // it adds each distinct confirmation number once, in the order first met.
    const auto subject = [&](std::u16string re) {
        std::vector<std::u16string> lines = {u"Re: " + std::move(re)};
        if (toBureau) {
            std::vector<std::u16string> numbers;
            for (const DisputeRecord& item : letter.items) {
                if (!item.confirmationNumber.empty() &&
                    std::find(numbers.begin(), numbers.end(), item.confirmationNumber) ==
                        numbers.end()) {
                    numbers.push_back(item.confirmationNumber);
                }
            }
            for (const std::u16string& number : numbers) {
                lines.push_back(u"Report confirmation number: " + number);
            }
        }
        blocks.push_back(Lines(std::move(lines)));
        blocks.push_back(Lines({u"Dear Sir or Madam,"}));
    };
    // Empty unless every item went out on the same day, so the wording stays correct for mixed
    // dates.
    const std::u16string sent = SentOn(letter.items);
    switch (letter.kind) {
    case LetterKind::Dispute:
        subject(u"Dispute of information in my credit report");
        blocks.push_back(
            Paragraph(u"I am writing to dispute the following information in my file. The "
                      u"items I dispute are listed below, each with what is wrong in my own "
                      u"words and the action I ask for."));
        blocks.push_back(ItemList(letter, ItemDetail::WrongAndAction));
        blocks.push_back(
            Paragraph(u"I request that these items be investigated and corrected or deleted as "
                      u"asked above. Please send me the results of your investigation in "
                      u"writing."));
        break;
    case LetterKind::FollowUp:
        subject(u"Follow-up to my dispute sent" + sent);
        blocks.push_back(Paragraph(u"I sent you a dispute" + sent +
                                   u" about the items listed below, and I have not received "
                                   u"the results of your investigation."));
        blocks.push_back(ItemList(letter, ItemDetail::WrongAndAction));
        if (toBureau) {
            blocks.push_back(Paragraph(
                u"Under 15 U.S.C. 1681i(a)(1)(A), a consumer reporting agency must complete its "
                u"reinvestigation within 30 days of receiving a dispute (45 days where the law "
                u"extends it), and that time has passed. Under 15 U.S.C. 1681i(a)(5)(A), "
                u"information that cannot be verified must be deleted or modified. I request "
                u"that you delete or correct these items as asked above and send me the results "
                u"in writing."));
        } else {
            blocks.push_back(Paragraph(u"I request that you complete the investigation of these "
                                       u"items and send me its results in writing."));
        }
        break;
    case LetterKind::Goodwill: {
        // Written to the creditor, who reports the account: only it can change
        // what it reports.
        const bool one = letter.items.size() == 1;
        subject(u"Request for a goodwill adjustment");
        blocks.push_back(Paragraph(
            std::u16string(one ? u"I am writing about the late payment on my account listed "
                                 u"below, in my own words."
                               : u"I am writing about the late payments on my accounts listed "
                                 u"below, in my own words.")));
        blocks.push_back(ItemList(letter, ItemDetail::Words));
        blocks.push_back(Paragraph(
            std::u16string(one ? u"I would be grateful if you would consider, as a gesture of "
                                 u"goodwill, updating this account so that the reports you "
                                 u"make to the credit bureaus no longer show this late payment."
                               : u"I would be grateful if you would consider, as a gesture of "
                                 u"goodwill, updating these accounts so that the reports you "
                                 u"make to the credit bureaus no longer show these late "
                                 u"payments.")));
        break;
    }
    case LetterKind::MethodOfVerification:
        subject(u"Request for the method of verification");
        blocks.push_back(Paragraph(u"You answered my dispute" + sent +
                                   u" that the items listed below were verified as accurate."));
        blocks.push_back(ItemList(letter, ItemDetail::WrongAndAction));
        blocks.push_back(Paragraph(
            u"Under 15 U.S.C. 1681i(a)(7), I request a description of the procedure you used to "
            u"determine the accuracy and completeness of each item, including the business name "
            u"and address of any furnisher of information you contacted and, if reasonably "
            u"available, its telephone number, as 15 U.S.C. 1681i(a)(6)(B)(iii) provides. "
            u"Please send me this description within 15 days of receiving this request."));
        break;
    case LetterKind::DebtValidation: {
        std::u16string received;
        if (!letter.items.empty() && letter.items.front().validationNoticeReceived) {
            received = u" on " + LetterDate(*letter.items.front().validationNoticeReceived);
        }
        subject(u"Request for validation of a debt");
        blocks.push_back(Paragraph(u"I received your notice" + received +
                                   u" about the debt listed below. I dispute this debt."));
        blocks.push_back(ItemList(letter, ItemDetail::Words));
        blocks.push_back(Paragraph(
            u"Under 15 U.S.C. 1692g(b), I request verification of this debt and the name and "
            u"address of the original creditor. Until you mail them to me, the law requires you "
            u"to cease collection of the debt."));
        break;
    }
    case LetterKind::ConsumerStatement:
        subject(u"Statement of dispute for my file");
        blocks.push_back(Paragraph(u"You answered my dispute" + sent +
                                   u" that the items listed below were verified as accurate. I "
                                   u"still dispute them."));
        blocks.push_back(ItemList(letter, ItemDetail::WrongAndAction));
        blocks.push_back(
            Paragraph(u"Under 15 U.S.C. 1681i(b), I ask that you add the following statement of "
                      u"the dispute to my file:"));
        // Each non-blank line of the statement becomes its own paragraph.
        for (std::u16string& line : LinesOf(letter.statement)) {
            blocks.push_back(Paragraph(std::move(line)));
        }
        break;
    }

    // The enclosures block is left out entirely when there are none.
    if (!letter.enclosures.empty()) {
        LetterBlock enclosures = Lines({u"Enclosures:"});
        for (Enclosure enclosure : letter.enclosures) {
            enclosures.lines.push_back(u"- " + EnclosureText(enclosure));
        }
        blocks.push_back(std::move(enclosures));
    }
    // The two empty strings are pushed directly rather than through LinesOf, so they stay as room
    // for the signature above the blank line.
    std::vector<std::u16string> closing = {u"Sincerely,", u"", u"", kBlank};
    for (std::u16string& line : LinesOf(letter.sender.name)) {
        closing.push_back(std::move(line));
    }
    blocks.push_back(Lines(std::move(closing)));
    return blocks;
}

} // namespace tallivant::disputes
