/*
 * Converts the dispute log to and from JSON text. Choices are written as fixed words, dates as ISO
 * text, and keys this program does not read are carried in otherKeys so they survive a save.
 * Writing goes through DisputeJson for each record, and reading through ParseDisputeLog.
 * ParseDisputeLog checks bounds, version and count, then calls DisputeOf for each record. The
 * small readers (ValueOf, DateOf, TextOf, FlagOf) throw NotADisputeLog on any value they cannot
 * take. ParseDisputeLog catches that, so one bad field rejects the whole file rather than yielding
 * a partial log.
 */
#include "disputes/logic/DisputeFileFormat.h"

#include "common/logic/JsonKeys.h"
#include "common/logic/JsonText.h"
#include "core/TextConversion.h"
#include "core/TypedDate.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace tallivant::disputes {

namespace {

using Json = nlohmann::json;

// ParseDisputeLog rejects any other version value, so a file marked version 2 reads as no dispute
// log.
constexpr int kFormatVersion = 1;

// Lookups scan the whole table, so order only matters for WordOf's fallback: a kind not listed is
// written as the last word, "other".
constexpr std::array<std::pair<DisputeKind, const char*>, 9> kKindWords = {{
    {DisputeKind::LatePayment, "late-payment"},
    {DisputeKind::Collection, "collection"},
    {DisputeKind::ChargeOff, "charge-off"},
    {DisputeKind::Inquiry, "inquiry"},
    {DisputeKind::PersonalInformation, "personal-information"},
    {DisputeKind::PublicRecord, "public-record"},
    {DisputeKind::Judgment, "judgment"},
    {DisputeKind::PaidTaxLien, "paid-tax-lien"},
    {DisputeKind::Other, "other"},
}};
// A status missing from this table would be written as "no-answer", the last entry.
constexpr std::array<std::pair<DisputeStatus, const char*>, 7> kStatusWords = {{
    {DisputeStatus::Draft, "draft"},
    {DisputeStatus::Sent, "sent"},
    {DisputeStatus::Corrected, "corrected"},
    {DisputeStatus::Deleted, "deleted"},
    {DisputeStatus::Verified, "verified"},
    {DisputeStatus::Frivolous, "frivolous"},
    {DisputeStatus::NoAnswer, "no-answer"},
}};
constexpr std::array<std::pair<SendMethod, const char*>, 4> kMethodWords = {{
    {SendMethod::Mail, "mail"},
    {SendMethod::CertifiedMail, "certified-mail"},
    {SendMethod::Online, "online"},
    {SendMethod::Phone, "phone"},
}};
// Chapters 0 through 15 are accepted on reading; anything outside fails the whole log.
constexpr int kMaxBankruptcyChapter = 15;

// A linear search that falls back to the table's last word, so writing never fails.
template <typename Value, std::size_t N>
const char* WordOf(const std::array<std::pair<Value, const char*>, N>& words, Value value) {
    for (const auto& [v, word] : words) {
        if (v == value) {
            return word;
        }
    }
    return words.back().second;
}

// Thrown for a value this program did not write.
struct NotADisputeLog {};

// The match is exact and case-sensitive: "Late-Payment" or a number throws instead of mapping to a
// default.
template <typename Value, std::size_t N>
Value ValueOf(const std::array<std::pair<Value, const char*>, N>& words, const Json& json) {
    if (json.is_string()) {
        for (const auto& [value, word] : words) {
            if (json.get_ref<const std::string&>() == word) {
                return value;
            }
        }
    }
    throw NotADisputeLog{};
}

// Both a non-string value and a string ReadIsoDate refuses throw, so no date field is ever
// silently dropped.
CalendarDate DateOf(const Json& json) {
    if (!json.is_string()) {
        throw NotADisputeLog{};
    }
    const std::optional<CalendarDate> date = ReadIsoDate(json.get_ref<const std::string&>());
    if (!date) {
        throw NotADisputeLog{};
    }
    return *date;
}

std::u16string TextOf(const Json& json) {
    if (!json.is_string()) {
        throw NotADisputeLog{};
    }
    return Utf8ToUtf16(json.get_ref<const std::string&>());
}

// Only JSON true and false are accepted; 0 or 1 throw.
bool FlagOf(const Json& json) {
    if (!json.is_boolean()) {
        throw NotADisputeLog{};
    }
    return json.get<bool>();
}

// Every key DisputeOf reads into a field, so OtherJsonKeys keeps only the rest. The file key
// "dueDate" feeds the field dueDateSet. A key added to the readers must be added here too, or it
// would be kept in otherKeys as well.
constexpr std::initializer_list<const char*> kDisputeKeys = {"recipient",
                                                             "creditor",
                                                             "accountNumber",
                                                             "kind",
                                                             "bankruptcyChapter",
                                                             "reason",
                                                             "correctTo",
                                                             "confirmationNumber",
                                                             "validationNoticeReceived",
                                                             "dateSent",
                                                             "dateReceived",
                                                             "method",
                                                             "trackingNumber",
                                                             "afterFreeAnnualReport",
                                                             "moreInformationLater",
                                                             "moreInformationSent",
                                                             "dueDate",
                                                             "status",
                                                             "dateAnswered",
                                                             "notes",
                                                             "firstDelinquency"};

// Text, choice and flag fields are always written. Dates are written only when set, so an unset
// date is absent rather than null, which DisputeOf reads back as unset.
Json DisputeJson(const DisputeRecord& d) {
    Json json = {{"recipient", Utf16ToUtf8(d.recipient)},
                 {"creditor", Utf16ToUtf8(d.creditor)},
                 {"accountNumber", Utf16ToUtf8(d.accountNumber)},
                 {"kind", WordOf(kKindWords, d.kind)},
                 {"bankruptcyChapter", d.bankruptcyChapter},
                 {"reason", Utf16ToUtf8(d.reason)},
                 {"correctTo", Utf16ToUtf8(d.correctTo)},
                 {"confirmationNumber", Utf16ToUtf8(d.confirmationNumber)},
                 {"method", WordOf(kMethodWords, d.method)},
                 {"trackingNumber", Utf16ToUtf8(d.trackingNumber)},
                 {"afterFreeAnnualReport", d.afterFreeAnnualReport},
                 {"moreInformationLater", d.moreInformationLater},
                 {"status", WordOf(kStatusWords, d.status)},
                 {"notes", Utf16ToUtf8(d.notes)}};
    // The same key-to-field pairs as the reading table in DisputeOf; both must change together for
    // a date to round-trip.
    const std::pair<const char*, const std::optional<CalendarDate>*> dates[] = {
        {"dateSent", &d.dateSent},
        {"dateReceived", &d.dateReceived},
        {"moreInformationSent", &d.moreInformationSent},
        {"dueDate", &d.dueDateSet},
        {"dateAnswered", &d.dateAnswered},
        {"firstDelinquency", &d.firstDelinquency}};
    for (const auto& [key, date] : dates) {
        if (*date) {
            json[key] = IsoDateText(**date);
        }
    }
    // Written like the dates above, under its own key.
    if (d.validationNoticeReceived) {
        json["validationNoticeReceived"] = IsoDateText(*d.validationNoticeReceived);
    }
    // Kept unknown keys are added after the known ones have been filled in.
    AddOtherJsonKeys(json, d.otherKeys);
    return json;
}

// Every key is optional: an absent key leaves the field at DisputeRecord's default. That lets logs
// from before a field existed still load. Each read of json[key] sits behind has(), because on a
// non-const nlohmann object operator[] would insert a null member for a missing key.
DisputeRecord DisputeOf(Json& json) {
    if (!json.is_object()) {
        throw NotADisputeLog{};
    }
    DisputeRecord d;
    const auto has = [&json](const char* key) { return json.contains(key); };
    if (has("recipient")) {
        d.recipient = TextOf(json["recipient"]);
    }
    // Logs written before disputes named their creditor have none.
    if (has("creditor")) {
        d.creditor = TextOf(json["creditor"]);
    }
    if (has("accountNumber")) {
        d.accountNumber = TextOf(json["accountNumber"]);
    }
    if (has("kind")) {
        d.kind = ValueOf(kKindWords, json["kind"]);
    }
    if (has("bankruptcyChapter")) {
        const Json& chapter = json["bankruptcyChapter"];
        // The range is checked on a 64-bit read before narrowing to int: 7 is taken, while 16, -1
        // and 7.0 (a float, not an integer) throw.
        if (!chapter.is_number_integer() || chapter.get<std::int64_t>() < 0 ||
            chapter.get<std::int64_t>() > kMaxBankruptcyChapter) {
            throw NotADisputeLog{};
        }
        d.bankruptcyChapter = chapter.get<int>();
    }
    if (has("reason")) {
        d.reason = TextOf(json["reason"]);
    }
    // Logs written before letters named the action wanted, the report's
    // confirmation number or a validation notice have none of them.
    if (has("correctTo")) {
        d.correctTo = TextOf(json["correctTo"]);
    }
    if (has("confirmationNumber")) {
        d.confirmationNumber = TextOf(json["confirmationNumber"]);
    }
    if (has("validationNoticeReceived")) {
        d.validationNoticeReceived = DateOf(json["validationNoticeReceived"]);
    }
    if (has("method")) {
        d.method = ValueOf(kMethodWords, json["method"]);
    }
    if (has("trackingNumber")) {
        d.trackingNumber = TextOf(json["trackingNumber"]);
    }
    if (has("afterFreeAnnualReport")) {
        d.afterFreeAnnualReport = FlagOf(json["afterFreeAnnualReport"]);
    }
    if (has("moreInformationLater")) {
        d.moreInformationLater = FlagOf(json["moreInformationLater"]);
    }
    if (has("status")) {
        d.status = ValueOf(kStatusWords, json["status"]);
    }
    if (has("notes")) {
        d.notes = TextOf(json["notes"]);
    }
    // Pointers into d, so each present date is written straight into its field.
    const std::pair<const char*, std::optional<CalendarDate>*> dates[] = {
        {"dateSent", &d.dateSent},
        {"dateReceived", &d.dateReceived},
        {"moreInformationSent", &d.moreInformationSent},
        {"dueDate", &d.dueDateSet},
        {"dateAnswered", &d.dateAnswered},
        {"firstDelinquency", &d.firstDelinquency}};
    for (const auto& [key, date] : dates) {
        if (has(key)) {
            *date = DateOf(json[key]);
        }
    }
    // Taken after all known fields, from the same object.
    d.otherKeys = OtherJsonKeys(json, kDisputeKeys);
    return d;
}

} // namespace

// The array is built first and moved in, then any kept top-level keys are added. The text is
// indented by 2 and ends with a line feed.
std::string DisputeLogJson(const DisputeLog& log) {
    Json disputes = Json::array();
    for (const DisputeRecord& dispute : log.disputes) {
        disputes.push_back(DisputeJson(dispute));
    }
    Json json = {{"version", kFormatVersion}, {"disputes", std::move(disputes)}};
    AddOtherJsonKeys(json, log.otherKeys);
    return JsonText(json, 2) + "\n";
}

std::optional<DisputeLog> ParseDisputeLog(std::string_view text, DisputeLogProblem& problem) {
    JsonTextRead read = ReadJsonText(text, kDisputeFileBounds);
    // problem is set before any check, so every early return carries a reason. Only TooLarge is
    // told apart; other read failures, such as too deep or too many values, report NotADisputeLog.
    // Only success resets it to None.
    problem = read.problem == JsonTextProblem::TooLarge ? DisputeLogProblem::TooLarge
                                                        : DisputeLogProblem::NotADisputeLog;
    if (!read.json) {
        return std::nullopt;
    }
    Json& json = *read.json;
    // The object must have version equal to 1 and a disputes array; any other top-level shape is
    // no dispute log.
    if (!json.is_object() || !json.contains("version") || json["version"] != kFormatVersion ||
        !json.contains("disputes") || !json["disputes"].is_array()) {
        return std::nullopt;
    }
    Json& disputes = json["disputes"];
    // Checked before any record is read, so 10,001 disputes report TooMany whatever their content.
    if (disputes.size() > kMaxDisputes) {
        problem = DisputeLogProblem::TooMany;
        return std::nullopt;
    }
    DisputeLog log;
    // Any NotADisputeLog thrown while reading records abandons the partly built log, so a bad
    // tenth record discards the first nine.
    try {
        log.disputes.reserve(disputes.size());
        for (Json& dispute : disputes) {
            log.disputes.push_back(DisputeOf(dispute));
        }
    } catch (const NotADisputeLog&) {
        return std::nullopt;
    }
    // Top-level keys other than version and disputes are kept for the next save.
    log.otherKeys = OtherJsonKeys(json, {"version", "disputes"});
    problem = DisputeLogProblem::None;
    return log;
}

} // namespace tallivant::disputes
