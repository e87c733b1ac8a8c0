/*
 * Turns a dispute's choices and dates into the UTF-16 texts the tracker shows. Each function maps
 * one value on its own, and ItemText builds on KindText.
 */
#include "disputes/logic/DisputeTexts.h"

#include "core/TypedDate.h"

#include <string>

namespace tallivant::disputes {

std::u16string KindText(DisputeKind kind) {
    switch (kind) {
    case DisputeKind::LatePayment:
        return u"Late payment";
    case DisputeKind::Collection:
        return u"Collection";
    case DisputeKind::ChargeOff:
        return u"Charge-off";
    case DisputeKind::Inquiry:
        return u"Inquiry";
    case DisputeKind::PersonalInformation:
        return u"Personal information";
    case DisputeKind::PublicRecord:
        return u"Public record";
    case DisputeKind::Judgment:
        return u"Judgment";
    case DisputeKind::PaidTaxLien:
        return u"Paid tax lien";
    // Other breaks out of the switch so that the return below also answers any value the switch
    // does not name. StatusText and MethodText end the same way with No answer and Phone.
    case DisputeKind::Other:
        break;
    }
    return u"Other";
}

std::u16string StatusText(DisputeStatus status) {
    switch (status) {
    case DisputeStatus::Draft:
        return u"Draft";
    case DisputeStatus::Sent:
        return u"Sent";
    case DisputeStatus::Corrected:
        return u"Answered: corrected";
    case DisputeStatus::Deleted:
        return u"Answered: deleted";
    case DisputeStatus::Verified:
        return u"Answered: verified as accurate";
    case DisputeStatus::Frivolous:
        return u"Answered: frivolous";
    case DisputeStatus::NoAnswer:
        break;
    }
    return u"No answer";
}

std::u16string MethodText(SendMethod method) {
    switch (method) {
    case SendMethod::Mail:
        return u"Mail";
    case SendMethod::CertifiedMail:
        return u"Certified mail";
    case SendMethod::Online:
        return u"Online";
    case SendMethod::Phone:
        break;
    }
    return u"Phone";
}

std::u16string ItemText(const DisputeRecord& dispute) {
    // Only a public record with a chapter above zero names it. A chapter of 0 falls through to the
    // kind's own text, "Public record".
    if (dispute.kind == DisputeKind::PublicRecord && dispute.bankruptcyChapter > 0) {
        std::u16string text = u"Bankruptcy, chapter ";
        // std::to_string gives narrow digits, and each one widens unchanged to char16_t, so
        // chapter 13 becomes "Bankruptcy, chapter 13".
        for (char c : std::to_string(dispute.bankruptcyChapter)) {
            text += static_cast<char16_t>(c);
        }
        return text;
    }
    return KindText(dispute.kind);
}

std::u16string DateText(const std::optional<CalendarDate>& date) {
    // No date gives empty text, so a date that is not set shows as a blank cell.
    if (!date) {
        return {};
    }
    const std::string text = IsoDateText(*date);
    // The range constructor widens each char of the ISO text to one char16_t.
    return std::u16string(text.begin(), text.end());
}

} // namespace tallivant::disputes
