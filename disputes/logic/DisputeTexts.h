#pragma once

#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <array>
#include <optional>
#include <string>

namespace tallivant::disputes {

// The texts the tracker shows for the choices of a dispute, and the orders
// its drop-down lists offer them in.
inline constexpr std::array kDisputeKinds = {
    DisputeKind::LatePayment, DisputeKind::Collection,          DisputeKind::ChargeOff,
    DisputeKind::Inquiry,     DisputeKind::PersonalInformation, DisputeKind::PublicRecord,
    DisputeKind::Judgment,    DisputeKind::PaidTaxLien,         DisputeKind::Other,
};
inline constexpr std::array kDisputeStatuses = {
    DisputeStatus::Draft,    DisputeStatus::Sent,     DisputeStatus::Corrected,
    DisputeStatus::Deleted,  DisputeStatus::Verified, DisputeStatus::Frivolous,
    DisputeStatus::NoAnswer,
};
// The chapters a person's bankruptcy is filed under, in the order offered.
inline constexpr std::array kBankruptcyChapters = {7, 11, 12, 13};
inline constexpr std::array kSendMethods = {SendMethod::Mail, SendMethod::CertifiedMail,
                                            SendMethod::Online, SendMethod::Phone};

std::u16string KindText(DisputeKind kind);
std::u16string StatusText(DisputeStatus status);
std::u16string MethodText(SendMethod method);

// The kind as the table shows it: a public record that is a bankruptcy names
// its chapter ("Bankruptcy, chapter 13").
std::u16string ItemText(const DisputeRecord& dispute);

// A date as the tracker shows and prints it: "2026-03-05" (year, month, day,
// so that the text sorts as the date does); empty for none.
std::u16string DateText(const std::optional<CalendarDate>& date);

} // namespace tallivant::disputes
