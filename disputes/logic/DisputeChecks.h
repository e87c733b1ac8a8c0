#pragma once

#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace tallivant::disputes {

// The box of the entry window that holds a refused value.
enum class DisputeField {
    DateSent,
    DateReceived,
    MoreInformationSent,
    BankruptcyChapter,
    DueDate,
    FirstDelinquency,
    ValidationNotice,
};

struct DisputeInputProblem {
    DisputeField field;
    std::u16string message;

    friend bool operator==(const DisputeInputProblem&, const DisputeInputProblem&) = default;
};

// The first value of the dispute the entry window refuses, at today: a date
// sent in the future, a date received before the date sent, a bankruptcy
// chapter other than those of kBankruptcyChapters, a date received whose
// counted due date would fall past 9999-12-31, more information sent before
// the dispute or after today, a due date before the date sent, a date of the
// item (first delinquency, filing, entry, payment: ReportDateLabel) after
// today or before 1950, named as its box names it, a collector's validation
// notice received after today. An empty "what is wrong" is allowed here: a
// draft may leave it for later, and only a letter needs it.
std::optional<DisputeInputProblem> CheckDispute(const DisputeRecord& dispute,
                                                const CalendarDate& today);

// Why no letter can be written for these disputes, or empty when one can: at
// least one is chosen, they go to one recipient, and each says what is wrong.
std::u16string WhyNoLetter(const std::vector<const DisputeRecord*>& disputes);

inline constexpr char16_t kDateSentInFuture[] = u"The date sent cannot be after today.";
inline constexpr char16_t kDueAfterLastDate[] =
    u"The response would be due after 9999-12-31, the last date the tracker keeps.";
inline constexpr char16_t kReceivedBeforeSent[] =
    u"The date received cannot be before the date sent.";
inline constexpr char16_t kNoSuchChapter[] =
    u"A bankruptcy is filed under chapter 7, 11, 12 or 13: choose one of them, or \"Not a "
    u"bankruptcy\".";
inline constexpr char16_t kDueBeforeSent[] =
    u"The response due date cannot be before the date sent.";
inline constexpr char16_t kMoreInformationBeforeSent[] =
    u"More information cannot have been sent before the dispute.";
inline constexpr char16_t kMoreInformationInFuture[] =
    u"The date more information was sent cannot be after today.";
inline constexpr char16_t kValidationNoticeInFuture[] =
    u"The date the collector's validation notice came cannot be after today.";
inline constexpr char16_t kNoDisputeChosen[] = u"Select the disputes the letter is about.";
inline constexpr char16_t kRecipientsDiffer[] =
    u"A letter goes to one recipient: select disputes sent to the same one.";
inline constexpr char16_t kReasonMissing[] =
    u"A letter needs what is wrong with each item: edit the disputes that leave it empty.";

} // namespace tallivant::disputes
