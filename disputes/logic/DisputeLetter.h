#pragma once

#include "common/logic/CreditorContact.h"
#include "disputes/logic/DisputeRecord.h"

#include <set>
#include <string>
#include <vector>

// The user's name and postal address, typed once and put at the head of every
// letter. Nothing more: identity numbers are written on the printed letter by
// hand and never kept.
struct YourDetails {
    std::u16string name;
    // Lines joined by line feeds.
    std::u16string address;

    friend bool operator==(const YourDetails&, const YourDetails&) = default;
};

// Who a letter goes to: a bureau, a creditor or a collector.
struct LetterRecipient {
    std::u16string name;
    // Lines joined by line feeds; empty: a blank left to write it in.
    std::u16string address;
};

enum class Enclosure { CopyOfId, ProofOfAddress, MarkedReportPage };

enum class LetterKind { Dispute, FollowUp, Goodwill };

struct LetterInput {
    LetterKind kind = LetterKind::Dispute;
    YourDetails sender;
    CalendarDate date;
    LetterRecipient recipient;
    // The disputes the letter is about, all to this recipient.
    std::vector<DisputeRecord> items;
    std::set<Enclosure> enclosures;
};

// A letter as blocks of text in their order, separated by a blank line: a
// block's lines stand as they are (addresses, the list of items), a
// paragraph's text is wrapped to the page by the print-out.
struct LetterBlock {
    bool paragraph = false;
    std::vector<std::u16string> lines;

    friend bool operator==(const LetterBlock&, const LetterBlock&) = default;
};

// The letter's text. It states only what the user typed (the details, the
// creditors and account numbers, what is wrong in the user's own words, the
// dates of the dispute) and asks: it claims nothing for the user. Each item
// names its creditor beside the account number, unless the letter goes to
// that creditor. Lines are left blank for the Social Security number and the
// date of birth, to be written by hand.
std::vector<LetterBlock> LetterText(const LetterInput& letter);

// Whether only the creditor of the items can act on this kind of letter, so
// that it goes to the creditor and not to the disputes' recipient.
bool GoesToCreditor(LetterKind kind);

// Who a letter of this kind about these items goes to. A letter only a
// creditor can act on goes to the items' creditor; any other to the first
// item's recipient, at a bureau's dispute address. A creditor, as either, is
// written to at the mailing address the creditor log holds for it: the entry
// of that name and one of the items' account numbers, else the one address
// its entries of that name share (none when they differ or hold none: the
// letter leaves lines to write it in).
LetterRecipient LetterRecipientOf(LetterKind kind, const std::vector<DisputeRecord>& items,
                                  const std::vector<CreditorContact>& creditors);

// A date as a letter writes it: "March 5, 2026".
std::u16string LetterDate(const CalendarDate& date);

// The postal address the bureau takes disputes at, for the three bureaus by
// the names the bureaus page and the tracker give them
// (common/logic/CreditBureaus.h); empty for any other recipient.
std::u16string BureauDisputeAddress(std::u16string_view bureau);

// Why this kind of letter cannot be written for these disputes at today, or
// empty when it can; WhyNoLetter (DisputeChecks.h) is asked first. A
// follow-up is for disputes overdue for an answer, a goodwill letter for late
// payments of one named creditor.
std::u16string WhyNoLetterOfKind(LetterKind kind, const std::vector<const DisputeRecord*>& items,
                                 const CalendarDate& today);

inline constexpr char16_t kFollowUpNeedsOverdue[] =
    u"A follow-up letter is for disputes past their due date with no answer.";
inline constexpr char16_t kGoodwillNeedsLatePayment[] =
    u"A goodwill letter is for late payments: select late payments only.";
inline constexpr char16_t kGoodwillNeedsCreditor[] =
    u"A goodwill letter goes to the creditor: edit the disputes to name the creditor of each "
    u"late payment.";
inline constexpr char16_t kGoodwillCreditorsDiffer[] =
    u"A goodwill letter goes to one creditor: select late payments of the same creditor.";
// Shown beside the letters in the tracker.
inline constexpr char16_t kNotLegalAdvice[] =
    u"These letters are not legal advice. Dispute only information you believe is inaccurate.";
