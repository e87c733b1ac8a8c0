/*
 * Checks a dispute's dates and chapter in a fixed order and returns only the first refusal, naming
 * the entry box it belongs to. Reordering the checks changes which problem is reported when
 * several hold. A separate check tells whether a letter can be written for the selected disputes.
 */
#include "disputes/logic/DisputeChecks.h"

#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTexts.h"

#include <algorithm>

namespace tallivant::disputes {

namespace {
constexpr CalendarDate kEarliestDelinquency = {1950, 1, 1};

// "The date filed cannot ...", with the item's date named as its box names it.
std::u16string ItemDateMessage(const DisputeRecord& dispute, std::u16string_view rest) {
    std::u16string label = ReportDateLabel(dispute.kind, dispute.bankruptcyChapter);
    // Overwrites the first letter with a lower-case d so the label can follow "The" inside a
    // sentence. This relies on each label beginning with "Date", and front() needs the label not
    // to be empty.
    label.front() = u'd';
    return u"The " + label + std::u16string(rest);
}
} // namespace

std::optional<DisputeInputProblem> CheckDispute(const DisputeRecord& dispute,
                                                const CalendarDate& today) {
    // Each check runs only when the dates it compares are present, so an empty date is never
    // refused.
    if (dispute.dateSent && Before(today, *dispute.dateSent)) {
        return DisputeInputProblem{DisputeField::DateSent, kDateSentInFuture};
    }
    if (dispute.dateSent && dispute.dateReceived &&
        Before(*dispute.dateReceived, *dispute.dateSent)) {
        return DisputeInputProblem{DisputeField::DateReceived, kReceivedBeforeSent};
    }
    if (dispute.moreInformationSent && dispute.dateSent &&
        Before(*dispute.moreInformationSent, *dispute.dateSent)) {
        return DisputeInputProblem{DisputeField::MoreInformationSent, kMoreInformationBeforeSent};
    }
    if (dispute.moreInformationSent && Before(today, *dispute.moreInformationSent)) {
        return DisputeInputProblem{DisputeField::MoreInformationSent, kMoreInformationInFuture};
    }
    // Zero means no bankruptcy and passes; any other chapter must be one listed in
    // kBankruptcyChapters.
    if (dispute.bankruptcyChapter != 0 &&
        std::find(kBankruptcyChapters.begin(), kBankruptcyChapters.end(),
                  dispute.bankruptcyChapter) == kBankruptcyChapters.end()) {
        return DisputeInputProblem{DisputeField::BankruptcyChapter, kNoSuchChapter};
    }
    // When the answer clock has a start but no due date can be counted, the refusal goes to the
    // date received if one is set, otherwise to the date sent.
    if (HasAnswerClock(dispute) && ClockStart(dispute) && !DueDate(dispute)) {
        return DisputeInputProblem{dispute.dateReceived ? DisputeField::DateReceived
                                                        : DisputeField::DateSent,
                                   kDueAfterLastDate};
    }
    if (dispute.dateSent && dispute.dueDateSet && Before(*dispute.dueDateSet, *dispute.dateSent)) {
        return DisputeInputProblem{DisputeField::DueDate, kDueBeforeSent};
    }
    if (dispute.firstDelinquency && Before(today, *dispute.firstDelinquency)) {
        return DisputeInputProblem{DisputeField::FirstDelinquency,
                                   ItemDateMessage(dispute, u" cannot be after today.")};
    }
    if (dispute.firstDelinquency && Before(*dispute.firstDelinquency, kEarliestDelinquency)) {
        return DisputeInputProblem{DisputeField::FirstDelinquency,
                                   ItemDateMessage(dispute, u" cannot be before 1950.")};
    }
    if (dispute.validationNoticeReceived && Before(today, *dispute.validationNoticeReceived)) {
        return DisputeInputProblem{DisputeField::ValidationNotice, kValidationNoticeInFuture};
    }
    return std::nullopt;
}

// Checks in order: nothing selected, then any recipient differing from the first one's, then any
// reason that is empty or holds only spaces, tabs and line breaks. The first failure's text is
// returned.
std::u16string WhyNoLetter(const std::vector<const DisputeRecord*>& disputes) {
    if (disputes.empty()) {
        return kNoDisputeChosen;
    }
    for (const DisputeRecord* dispute : disputes) {
        if (dispute->recipient != disputes.front()->recipient) {
            return kRecipientsDiffer;
        }
    }
    for (const DisputeRecord* dispute : disputes) {
        if (dispute->reason.find_first_not_of(u" \t\r\n") == std::u16string::npos) {
            return kReasonMissing;
        }
    }
    return {};
}

} // namespace tallivant::disputes
