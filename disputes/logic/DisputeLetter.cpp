#include "disputes/logic/DisputeLetter.h"

#include "common/logic/CreditBureaus.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTexts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

constexpr char16_t kBlank[] = u"______________________________";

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
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        std::u16string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == u'\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(u" \t") != std::u16string::npos) {
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

LetterBlock Lines(std::vector<std::u16string> lines) {
    return {false, std::move(lines)};
}

LetterBlock Paragraph(std::u16string text) {
    return {true, {std::move(text)}};
}

// Each item: its number, its creditor (unless the letter goes to it), the
// account and the kind, then the user's words.
LetterBlock ItemList(const LetterInput& letter, bool withReason) {
    const std::vector<DisputeRecord>& items = letter.items;
    LetterBlock block;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DisputeRecord& item = items[i];
        std::u16string head = Number(static_cast<int>(i + 1)) + u". ";
        if (!item.creditor.empty() && item.creditor != letter.recipient.name) {
            head += item.creditor + (item.accountNumber.empty()
                                         ? u", no account number"
                                         : u", account number " + item.accountNumber);
        } else {
            head += item.accountNumber.empty() ? u"No account number"
                                               : u"Account number " + item.accountNumber;
        }
        head += u" (" + ItemText(item) + u")";
        block.lines.push_back(std::move(head));
        if (withReason) {
            for (std::u16string& line : LinesOf(item.reason)) {
                block.lines.push_back(u"    " + std::move(line));
            }
        }
    }
    return block;
}

std::u16string EnclosureText(Enclosure enclosure) {
    switch (enclosure) {
    case Enclosure::CopyOfId:
        return u"A copy of my identification";
    case Enclosure::ProofOfAddress:
        return u"Proof of my address";
    case Enclosure::MarkedReportPage:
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
    const std::u16string month =
        date.month >= 1 && date.month <= 12 ? kMonths[date.month - 1] : u"";
    return month + u" " + Number(date.day) + u", " + Number(date.year);
}

std::u16string BureauDisputeAddress(std::u16string_view bureau) {
    for (const CreditBureau& each : CreditBureaus::kAll) {
        if (bureau == each.name) {
            return each.disputeAddress;
        }
    }
    return {};
}

std::u16string WhyNoLetterOfKind(LetterKind kind, const std::vector<const DisputeRecord*>& items,
                                 const CalendarDate& today) {
    for (const DisputeRecord* item : items) {
        if (kind == LetterKind::FollowUp && !IsOverdue(*item, today)) {
            return kFollowUpNeedsOverdue;
        }
        if (kind == LetterKind::Goodwill && item->kind != DisputeKind::LatePayment) {
            return kGoodwillNeedsLatePayment;
        }
    }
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
    return kind == LetterKind::Goodwill;
}

LetterRecipient LetterRecipientOf(LetterKind kind, const std::vector<DisputeRecord>& items,
                                  const std::vector<CreditorContact>& creditors) {
    if (items.empty()) {
        return {};
    }
    if (GoesToCreditor(kind)) {
        const std::u16string& creditor = items.front().creditor;
        return {creditor, LoggedCreditorAddress(creditor, items, creditors)};
    }
    const std::u16string& recipient = items.front().recipient;
    std::u16string address = BureauDisputeAddress(recipient);
    if (address.empty()) {
        // A dispute sent to a creditor of the log goes to its address there.
        address = LoggedCreditorAddress(recipient, items, creditors);
    }
    return {recipient, std::move(address)};
}

std::vector<LetterBlock> LetterText(const LetterInput& letter) {
    std::vector<LetterBlock> blocks;
    std::vector<std::u16string> sender = LinesOf(letter.sender.name);
    for (std::u16string& line : LinesOf(letter.sender.address)) {
        sender.push_back(std::move(line));
    }
    blocks.push_back(Lines(std::move(sender)));
    if (letter.kind != LetterKind::Goodwill) {
        // The bureau needs them to find the file; they are never kept, so the
        // user writes them on the printed letter.
        blocks.push_back(Lines({u"Social Security number: " + std::u16string(kBlank),
                                u"Date of birth: " + std::u16string(kBlank)}));
    }
    blocks.push_back(Lines({LetterDate(letter.date)}));
    std::vector<std::u16string> recipient = LinesOf(letter.recipient.name);
    std::vector<std::u16string> address = LinesOf(letter.recipient.address);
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

    switch (letter.kind) {
    case LetterKind::Dispute:
        blocks.push_back(Lines({u"Re: Dispute of information in my credit report"}));
        blocks.push_back(Lines({u"Dear Sir or Madam,"}));
        blocks.push_back(
            Paragraph(u"I am writing to dispute the following information in my file. The "
                      u"items I dispute are listed below, each with the reason in my own "
                      u"words."));
        blocks.push_back(ItemList(letter, true));
        blocks.push_back(
            Paragraph(u"I request that these items be investigated and corrected or deleted. "
                      u"Please send me the results of your investigation in writing."));
        break;
    case LetterKind::FollowUp: {
        // The day the dispute went out, when every item went out that day.
        std::u16string sent;
        if (!letter.items.empty() && letter.items.front().dateSent &&
            std::all_of(letter.items.begin(), letter.items.end(), [&](const DisputeRecord& d) {
                return d.dateSent == letter.items.front().dateSent;
            })) {
            sent = u" on " + LetterDate(*letter.items.front().dateSent);
        }
        blocks.push_back(Lines({u"Re: Follow-up to my dispute sent" + sent}));
        blocks.push_back(Lines({u"Dear Sir or Madam,"}));
        blocks.push_back(Paragraph(u"I sent you a dispute" + sent +
                                   u" about the items listed below, and I have not received "
                                   u"the results of your investigation."));
        blocks.push_back(ItemList(letter, true));
        blocks.push_back(Paragraph(u"I request that you complete the investigation of these "
                                   u"items and send me its results in writing."));
        break;
    }
    case LetterKind::Goodwill: {
        // Written to the creditor, who reports the account: only it can change
        // what it reports.
        const bool one = letter.items.size() == 1;
        blocks.push_back(Lines({u"Re: Request for a goodwill adjustment"}));
        blocks.push_back(Lines({u"Dear Sir or Madam,"}));
        blocks.push_back(Paragraph(
            std::u16string(one ? u"I am writing about the late payment on my account listed "
                                 u"below, in my own words."
                               : u"I am writing about the late payments on my accounts listed "
                                 u"below, in my own words.")));
        blocks.push_back(ItemList(letter, true));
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
    }

    if (!letter.enclosures.empty()) {
        LetterBlock enclosures = Lines({u"Enclosures:"});
        for (Enclosure enclosure : letter.enclosures) {
            enclosures.lines.push_back(u"- " + EnclosureText(enclosure));
        }
        blocks.push_back(std::move(enclosures));
    }
    std::vector<std::u16string> closing = {u"Sincerely,", u"", u"", kBlank};
    for (std::u16string& line : LinesOf(letter.sender.name)) {
        closing.push_back(std::move(line));
    }
    blocks.push_back(Lines(std::move(closing)));
    return blocks;
}
