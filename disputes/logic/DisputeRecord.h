#pragma once

#include "core/Namespaces.h"
#include "core/TypedDate.h"

#include <optional>
#include <string>
#include <vector>

namespace tallivant::disputes {

// What kind of item on the report a dispute is about.
enum class DisputeKind {
    LatePayment,
    Collection,
    ChargeOff,
    Inquiry,
    PersonalInformation,
    // A bankruptcy (with its chapter) or another public record.
    PublicRecord,
    Judgment,
    PaidTaxLien,
    Other,
};

// Where a dispute stands. Only Sent and NoAnswer wait for an answer.
enum class DisputeStatus {
    Draft,
    Sent,
    Corrected,
    Deleted,
    Verified,
    Frivolous,
    NoAnswer,
};

enum class SendMethod { Mail, CertifiedMail, Online, Phone };

// One dispute sent (or to be sent) to a bureau, a creditor or a collector.
// Nothing here identifies the user beyond what the report shows: a letter
// leaves room for the identity numbers to be written by hand, so none is kept.
struct DisputeRecord {
    // One of the three bureaus by the name the bureaus page gives it, or a
    // creditor or collector by name.
    std::u16string recipient;
    // The creditor that reports the item (its furnisher), by the name the
    // creditor log gives it or as typed; empty when not named. A letter to a
    // bureau names it beside the account, and a letter only a creditor can
    // act on goes to it.
    std::u16string creditor;
    std::u16string accountNumber;
    DisputeKind kind = DisputeKind::Other;
    // For a public record: the chapter of the bankruptcy it records, 0 when it
    // records something else.
    int bankruptcyChapter = 0;
    // What is wrong, in the user's own words.
    std::u16string reason;
    // What the item should read instead, as the user typed it; empty: the
    // user asks that the item be deleted.
    std::u16string correctTo;
    // The confirmation number of the bureau's report the item is on, quoted
    // in a letter to that bureau; empty when not known.
    std::u16string confirmationNumber;
    // When the collector's validation notice came: the consumer may ask the
    // collector to validate the debt within 30 days of it.
    std::optional<CalendarDate> validationNoticeReceived;
    std::optional<CalendarDate> dateSent;
    // When the recipient got it (the delivery date of certified mail); the
    // answer is due counting from here, or from the date sent without it.
    std::optional<CalendarDate> dateReceived;
    SendMethod method = SendMethod::Mail;
    // Certified mail only.
    std::u16string trackingNumber;
    // Either may give the recipient 45 days instead of 30.
    bool afterFreeAnnualReport = false;
    bool moreInformationLater = false;
    // When that information was sent; none when not known (older logs).
    std::optional<CalendarDate> moreInformationSent;
    // The due date the user set in place of the one counted; none: counted.
    std::optional<CalendarDate> dueDateSet;
    DisputeStatus status = DisputeStatus::Draft;
    std::optional<CalendarDate> dateAnswered;
    std::u16string notes;
    // The date the item's reporting period counts from: the first delinquency
    // of a collection or charge-off, the late payment itself, the filing of a
    // bankruptcy, the entry of a judgment, the payment of a tax lien, the
    // inquiry. None for personal information. (Kept under the name it had
    // before the other kinds were told apart, so older logs still read.)
    std::optional<CalendarDate> firstDelinquency;
    // Keys of the file's entry this program does not know, as JSON object text
    // (empty: none), written back as they were read.
    std::string otherKeys;

    friend bool operator==(const DisputeRecord&, const DisputeRecord&) = default;
};

using DisputeCollection = std::vector<DisputeRecord>;

} // namespace tallivant::disputes
