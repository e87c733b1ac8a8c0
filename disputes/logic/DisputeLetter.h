#pragma once

#include "common/logic/CreditorContact.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <set>
#include <string>
#include <vector>

namespace tallivant::disputes {

// The user's name, postal address and telephone number, typed once and put
// at the head of every letter. Nothing more: identity numbers are written on
// a letter to a bureau by hand and never kept.
struct YourDetails {
    std::u16string name;
    // Lines joined by line feeds.
    std::u16string address;
    std::u16string telephone;

    friend bool operator==(const YourDetails&, const YourDetails&) = default;
};

// Who a letter goes to: a bureau, a creditor or a collector.
struct LetterRecipient {
    std::u16string name;
    // Lines joined by line feeds; empty: a blank left to write it in.
    std::u16string address;
};

enum class Enclosure { CopyOfId, ProofOfAddress, MarkedReportPage };

// The letters the tracker writes, and the law each one asks under:
// - Dispute: the dispute itself (15 U.S.C. 1681i(a)(1)(A) to a bureau).
// - FollowUp: no answer in time; a bureau has 30 days from receiving the
//   dispute (1681i(a)(1)(A)) and deletes what it cannot verify
//   (1681i(a)(5)(A)).
// - Goodwill: to the creditor, about an accurate late payment.
// - MethodOfVerification: after "verified as accurate", asks the bureau how
//   it verified the item (1681i(a)(6)(B)(iii)); it owes the description
//   within 15 days of the request (1681i(a)(7)).
// - DebtValidation: to a debt collector, within 30 days of its validation
//   notice: asks for verification of the debt and the original creditor's
//   name and address (1692g(b)). Not to an original creditor.
// - ConsumerStatement: after "verified as accurate", a brief statement of the
//   dispute for the bureau to add to the file (1681i(b)).
enum class LetterKind {
    Dispute,
    FollowUp,
    Goodwill,
    MethodOfVerification,
    DebtValidation,
    ConsumerStatement
};

// The kinds in the order the letter window offers them.
inline constexpr LetterKind kLetterKinds[] = {
    LetterKind::Dispute,        LetterKind::FollowUp,
    LetterKind::Goodwill,       LetterKind::MethodOfVerification,
    LetterKind::DebtValidation, LetterKind::ConsumerStatement};

struct LetterInput {
    LetterKind kind = LetterKind::Dispute;
    YourDetails sender;
    CalendarDate date;
    LetterRecipient recipient;
    // The disputes the letter is about, all to this recipient.
    std::vector<DisputeRecord> items;
    std::set<Enclosure> enclosures;
    // A consumer statement's own words.
    std::u16string statement;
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
// creditors and account numbers, what is wrong in the user's own words and
// the action wanted, the dates of the dispute) and asks: it claims nothing for
// the user. Each item names its creditor and account number. A letter to a
// bureau quotes the report's confirmation numbers and leaves lines blank for
// the Social Security number and the date of birth, to be written by hand; a
// creditor or collector knows the consumer by name, address, telephone and
// account, so a letter to one has no such lines.
std::vector<LetterBlock> LetterText(const LetterInput& letter);

// Whether the recipient is one of the three bureaus.
bool IsBureau(std::u16string_view recipient);

// The same dispute sent to each of the three bureaus, one dispute each, so
// that each bureau's answer and due date is tracked apart.
std::vector<DisputeRecord> DisputesWithEveryBureau(const DisputeRecord& dispute);

// Days a bureau has to describe how it verified an item, from receiving the
// request (15 U.S.C. 1681i(a)(7)), and the days of mail assumed before then.
inline constexpr int kVerificationAnswerDays = 15;
inline constexpr int kVerificationMailDays = 5;

// The request for the method of verification of an answered dispute, sent
// on `sent`, as a dispute of its own to track: sent to the same recipient
// about the same item, due 15 days after the request arrives (arriving, as
// assumed, 5 days after it was sent; the user corrects the due date once
// the day is known), with a note that says so.
DisputeRecord VerificationRequest(const DisputeRecord& answered, const CalendarDate& sent);

// The words of a text: its runs of characters between spaces and line breaks.
std::size_t WordCount(std::u16string_view text);

// The most words a consumer statement holds (15 U.S.C. 1681i(b)).
inline constexpr std::size_t kMostStatementWords = 100;

// Why the statement cannot go in a letter ("The statement has 104 words..."),
// or empty when it can.
std::u16string WhyNoStatement(std::u16string_view statement);

// The last day a collector must receive a request to validate the debt: 30
// days after its validation notice came (15 U.S.C. 1692g(b)); none without
// the notice's date.
std::optional<CalendarDate> ValidationDeadline(const DisputeRecord& dispute);

// The sentence the tracker shows for a dispute with a validation notice: the
// last day of the 30 to ask, or that they ended; empty without a notice.
std::u16string ValidationWindowSentence(const DisputeRecord& dispute, const CalendarDate& today);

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
inline constexpr char16_t kAfterVerifiedOnly[] =
    u"This letter is for disputes a bureau answered \"verified as accurate\": select those "
    u"only.";
inline constexpr char16_t kValidationNeedsCollection[] =
    u"A debt validation letter goes to a debt collector about a collection: select collections "
    u"sent to the collector, not to a bureau or to the original creditor.";
inline constexpr char16_t kValidationNeedsNotice[] =
    u"A debt validation letter counts from the collector's validation notice: edit the disputes "
    u"to give the date it came.";
inline constexpr char16_t kValidationTooLate[] =
    u"The 30 days to ask a collector to validate the debt have passed for a dispute chosen.";
inline constexpr char16_t kStatementNeeded[] = u"Type the statement to add to your file.";
// Shown beside the letters in the tracker.
inline constexpr char16_t kNotLegalAdvice[] =
    u"These letters are not legal advice. Dispute only information you believe is inaccurate.";

} // namespace tallivant::disputes
