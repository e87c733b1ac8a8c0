/*
 * Reads and writes the debt plan's settings file and parses the amounts, rates, months and
 * priorities typed into the plan window. ReadPlanSettings first checks the text against the plan
 * file's bounds. SettingsOf then walks the tree through Fields, which throws NotAPlan with a
 * message naming the key and its place; ReadPlanSettings catches it and returns that message.
 * Unknown keys are kept as JSON text, and PlanSettingsJson writes them back after its own. The
 * rest moves terms between the creditor log's records, the plan's debts and the saved settings.
 */
#include "plan/logic/PlanSettings.h"

#include "common/logic/JsonText.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanMatching.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace tallivant::plan {

namespace {
// The version PlanSettingsJson writes and the highest SettingsOf accepts; version 1 is still read.
constexpr int kFormatVersion = 2;

// Digits with at most two decimals after a full stop, commas between digit
// groups allowed, as hundredths.
std::optional<std::int64_t> ParseHundredths(std::u16string_view text, std::int64_t max) {
    // Spaces are trimmed at both ends first. "1,234.5" skips the comma and gives whole 1234 and
    // fraction 5 with one decimal, which becomes 50, so 123450. ".5" gives 50, while ",5",
    // "1.2.3", "-1" and "." give nothing.
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == u' ') {
        text.remove_suffix(1);
    }
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    // -1 means no full stop yet; after the stop it counts the decimals read.
    int decimals = -1;
    bool digits = false;
    for (char16_t c : text) {
        if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else if (c == u',' && decimals < 0 && digits) {
            continue;
        } else if (c >= u'0' && c <= u'9') {
            digits = true;
            const int digit = c - u'0';
            if (decimals >= 0) {
                if (++decimals > 2) {
                    return std::nullopt;
                }
                fraction = fraction * 10 + digit;
            } else {
                // Keeps whole * 10 + digit at most max / 100 without computing it; for
                // kMaxPlanCents that is a trillion dollars.
                if (whole > (max / 100 - digit) / 10) {
                    return std::nullopt;
                }
                whole = whole * 10 + digit;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    if (decimals == 1) {
        fraction *= 10;
    }
    const std::int64_t value = whole * 100 + fraction;
    // The fraction can still carry the value past max, for example the largest whole part plus
    // .01, so the sum is checked again.
    return value <= max ? std::optional<std::int64_t>(value) : std::nullopt;
}

// The keys this program reads and writes.
constexpr std::string_view kTopKeys[] = {"version",    "budgetCents",   "firstMonth",
                                         "debtFreeBy", "extraPayments", "creditors"};
// Both lists are the keys others() leaves out and AddOtherKeys will not write back, so a known key
// is never doubled on save.
constexpr std::string_view kCreditorKeys[] = {
    "name",         "account",   "rateHundredthsPercent",
    "minimumCents", "priority",  "promoRateHundredthsPercent",
    "promoEnds",    "limitCents"};

// What is wrong with a file that is no plan, said of the place it is wrong at.
struct NotAPlan {
    // The whole message shown to the user, place included.
    std::u16string problem;
};

std::u16string Quoted(std::string_view key) {
    return u"\"" + Utf8ToUtf16(key) + u"\"";
}

// How an entry of the creditors is named: by its place, and its name when it has one.
std::u16string CreditorPlace(const nlohmann::json& entry, std::size_t index) {
    // The index counts from 0 and is shown from 1. Index 2 named Visa gives creditor 3 ("Visa"); a
    // missing, empty or non-text name leaves just creditor 3.
    std::u16string place = u"creditor " + FormatUnsigned64(index + 1);
    if (entry.is_object()) {
        if (const auto name = entry.find("name"); name != entry.end() && name->is_string() &&
                                                  !name->get_ref<const std::string&>().empty()) {
            place += u" (\"" + Utf8ToUtf16(name->get_ref<const std::string&>()) + u"\")";
        }
    }
    return place;
}

// Reads the keys of one object, each problem named after the object's place.
class Fields {
public:
    // Keeps a reference to the object, which must outlive the Fields.
    Fields(const nlohmann::json& object, std::u16string place)
        : object_(object), place_(std::move(place)) {}

    const nlohmann::json* find(std::string_view key) const {
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }
    // fail never returns, so a missing key never reaches the dereference.
    const nlohmann::json& need(std::string_view key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            fail(key, u"is missing");
        }
        return *value;
    }
    std::int64_t whole(std::string_view key, std::int64_t max) const {
        return whole(key, need(key), max);
    }
    std::int64_t whole(std::string_view key, const nlohmann::json& value, std::int64_t max,
                       std::int64_t min = 0) const {
        if (!value.is_number_integer()) {
            fail(key, u"is not a whole number");
        }
        // nlohmann may store a non-negative integer as unsigned, so that case compares unsigned
        // and the other signed. Either way a value outside min to max fails, so the read below
        // only sees values in range.
        if (value.is_number_unsigned()
                ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(max) ||
                      value.get<std::uint64_t>() < static_cast<std::uint64_t>(min)
                : value.get<std::int64_t>() < min || value.get<std::int64_t>() > max) {
            fail(key, u"is not from " + FormatUnsigned64(static_cast<std::uint64_t>(min)) +
                          u" to " + FormatUnsigned64(static_cast<std::uint64_t>(max)));
        }
        return value.get<std::int64_t>();
    }
    std::optional<std::int64_t> optionalWhole(std::string_view key, std::int64_t max,
                                              std::int64_t min = 0) const {
        const nlohmann::json* value = find(key);
        // An absent key gives nothing; a present one must still pass whole, so null or text fails.
        return value ? std::optional<std::int64_t>(whole(key, *value, max, min)) : std::nullopt;
    }
    std::optional<int> optionalMonth(std::string_view key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            return std::nullopt;
        }
        // A value that is not text, or text ParseMonthKey rejects, gets the same message.
        const std::optional<int> month =
            value->is_string() ? ParseMonthKey(value->get_ref<const std::string&>()) : std::nullopt;
        if (!month) {
            fail(key, u"is not a month written as YYYY-MM");
        }
        return month;
    }
    bool boolean(std::string_view key) const {
        const nlohmann::json& value = need(key);
        if (!value.is_boolean()) {
            fail(key, u"is not true or false");
        }
        return value.get<bool>();
    }
    // The keys not among known, each with its value as JSON text.
    PlanOtherKeys others(std::span<const std::string_view> known) const {
        PlanOtherKeys kept;
        // nlohmann::json keeps object keys sorted, so the kept keys come in that order, not the
        // file's.
        for (const auto& [key, value] : object_.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                kept.emplace_back(key, JsonText(value));
            }
        }
        return kept;
    }
    std::u16string text(std::string_view key) const {
        const nlohmann::json& value = need(key);
        if (!value.is_string()) {
            fail(key, u"is not text");
        }
        return Utf8ToUtf16(value.get_ref<const std::string&>());
    }
    [[noreturn]] void fail(std::string_view key, std::u16string_view what) const {
        // For example: creditor 3 ("Visa"): "name" is not text; the empty top-level place leaves
        // just "version" is ....
        throw NotAPlan{(place_.empty() ? u"" : place_ + u": ") + Quoted(key) + u" " +
                       std::u16string(what)};
    }

private:
    const nlohmann::json& object_;
    std::u16string place_;
};

PlanSettings SettingsOf(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw NotAPlan{u"the file holds no object of settings"};
    }
    const Fields top(json, u"");
    // The range starting at 0 turns away a negative version here with a range message, before the
    // two checks below.
    const std::int64_t version = top.whole("version", std::numeric_limits<std::int64_t>::max());
    const std::u16string number = FormatUnsigned64(static_cast<std::uint64_t>(version));
    if (version > kFormatVersion) {
        top.fail("version", u"is " + number + u", a later version than this program reads");
    }
    if (version < 1) {
        top.fail("version", u"is " + number + u", which no plan file has");
    }
    // Version 1 knew none of the later keys: there they belong to someone else.
    const bool later = version >= 2;
    PlanSettings settings;
    settings.budgetCents = top.whole("budgetCents", kMaxPlanCents);
    if (later) {
        settings.firstMonth = top.optionalMonth("firstMonth");
        // This is the same limit ParsePlanFirstMonth applies to typed months.
        if (settings.firstMonth && *settings.firstMonth > kPlanLatestFirstMonth) {
            top.fail("firstMonth", u"is after 9900-01, the last month a plan can start in");
        }
        settings.debtFreeBy = top.optionalMonth("debtFreeBy");
        if (const nlohmann::json* extras = top.find("extraPayments")) {
            if (!extras->is_array()) {
                top.fail("extraPayments", u"is not a list");
            }
            if (extras->size() > kMaxPlanExtraPayments) {
                top.fail("extraPayments", u"holds more than 1000 payments");
            }
            for (std::size_t i = 0; i < extras->size(); ++i) {
                const std::u16string place = u"extra payment " + FormatUnsigned64(i + 1);
                if (!(*extras)[i].is_object()) {
                    throw NotAPlan{place + u" is not an object"};
                }
                const Fields fields((*extras)[i], place);
                const std::optional<int> month = fields.optionalMonth("month");
                if (!month) {
                    fields.fail("month", u"is missing");
                }
                // A braced list is evaluated left to right, so a bad entry reports month, then
                // amountCents, then recurring, whichever fails first.
                settings.extraPayments.push_back({*month,
                                                  fields.whole("amountCents", kMaxPlanCents),
                                                  fields.boolean("recurring")});
            }
        }
    }
    // Both versions require "creditors" and "budgetCents"; the months, extra payments and later
    // per-creditor keys are optional.
    const nlohmann::json& creditors = top.need("creditors");
    if (!creditors.is_array()) {
        top.fail("creditors", u"is not a list");
    }
    settings.creditors.reserve(creditors.size());
    for (std::size_t i = 0; i < creditors.size(); ++i) {
        const nlohmann::json& entry = creditors[i];
        // The place is made before the object check, so a non-object entry is named by its number
        // alone.
        const std::u16string place = CreditorPlace(entry, i);
        if (!entry.is_object()) {
            throw NotAPlan{place + u" is not an object"};
        }
        const Fields fields(entry, place);
        CreditorPlanTerms terms;
        terms.name = fields.text("name");
        terms.accountNumber = fields.text("account");
        terms.rateHundredths = fields.whole("rateHundredthsPercent", kMaxPlanRateHundredths);
        terms.minimumCents = fields.whole("minimumCents", kMaxPlanCents);
        if (later) {
            terms.priority = fields.optionalWhole("priority", kMaxPlanPriority);
            terms.promoRateHundredths =
                fields.optionalWhole("promoRateHundredthsPercent", kMaxPlanRateHundredths);
            terms.promoEnds = fields.optionalMonth("promoEnds");
            // A promotion needs both its rate and the month it ends; either alone fails.
            if (terms.promoRateHundredths && !terms.promoEnds) {
                fields.fail("promoEnds", u"is missing beside \"promoRateHundredthsPercent\"");
            }
            if (terms.promoEnds && !terms.promoRateHundredths) {
                fields.fail("promoRateHundredthsPercent", u"is missing beside \"promoEnds\"");
            }
            // No card has a limit of nothing: a 0 is a mistake, not a loan.
            terms.limitCents = fields.optionalWhole("limitCents", kMaxPlanCents, 1);
        }
        // Keys of the later version in a version 1 file were another tool's;
        // a save writes this program's own in their place, so none is kept.
        terms.otherKeys = fields.others(kCreditorKeys);
        settings.creditors.push_back(std::move(terms));
    }
    // A version 1 file drops top-level later keys the same way, since they are in kTopKeys.
    settings.otherKeys = top.others(kTopKeys);
    return settings;
}

// Where a byte lies, as the line and column an editor shows.
std::u16string PlaceOfByte(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return u"line " + FormatUnsigned64(line) + u", column " + FormatUnsigned64(column);
}
} // namespace

namespace {
// Writes back the other keys, but none that this program writes itself.
void AddOtherKeys(nlohmann::ordered_json& object, const PlanOtherKeys& others,
                  std::span<const std::string_view> known) {
    for (const auto& [key, text] : others) {
        // A key the object already has is also skipped, so this program's own value is not
        // overwritten.
        if (std::find(known.begin(), known.end(), key) == known.end() && !object.contains(key)) {
            // Each kept text is parsed again under kJsonTextWritten; one that fails is left out.
            if (std::optional<nlohmann::json> value = ReadJsonText(text, kJsonTextWritten).json) {
                object[key] = nlohmann::ordered_json(std::move(*value));
            }
        }
    }
}
} // namespace

std::string PlanSettingsJson(const PlanSettings& settings) {
    using Json = nlohmann::ordered_json;
    // ordered_json keeps insertion order: version and budget first, the months only when set, then
    // extra payments and creditors, other tools' keys last.
    Json json = {{"version", kFormatVersion}, {"budgetCents", settings.budgetCents}};
    if (settings.firstMonth) {
        json["firstMonth"] = MonthKey(*settings.firstMonth);
    }
    if (settings.debtFreeBy) {
        json["debtFreeBy"] = MonthKey(*settings.debtFreeBy);
    }
    // Extra payments and creditors are written as lists even when empty.
    Json extras = Json::array();
    for (const ExtraPayment& extra : settings.extraPayments) {
        extras.push_back(Json{{"month", MonthKey(extra.month)},
                              {"amountCents", extra.amountCents},
                              {"recurring", extra.recurring}});
    }
    json["extraPayments"] = std::move(extras);
    Json creditors = Json::array();
    for (const CreditorPlanTerms& terms : settings.creditors) {
        Json entry = {{"name", Utf16ToUtf8(terms.name)},
                      {"account", Utf16ToUtf8(terms.accountNumber)},
                      {"rateHundredthsPercent", terms.rateHundredths},
                      {"minimumCents", terms.minimumCents}};
        if (terms.priority) {
            entry["priority"] = *terms.priority;
        }
        // Promo keys are written only as a pair, as SettingsOf demands on reading.
        if (terms.promoRateHundredths && terms.promoEnds) {
            entry["promoRateHundredthsPercent"] = *terms.promoRateHundredths;
            entry["promoEnds"] = MonthKey(*terms.promoEnds);
        }
        if (terms.limitCents) {
            entry["limitCents"] = *terms.limitCents;
        }
        AddOtherKeys(entry, terms.otherKeys, kCreditorKeys);
        creditors.push_back(std::move(entry));
    }
    json["creditors"] = std::move(creditors);
    AddOtherKeys(json, settings.otherKeys, kTopKeys);
    return JsonText(json, 2) + "\n";
}

PlanSettingsRead ReadPlanSettings(std::string_view text) {
    // Bound problems are reported before any key is read; those with a byte give its line and
    // column.
    JsonTextRead json = ReadJsonText(text, kPlanFileBounds);
    switch (json.problem) {
    case JsonTextProblem::None:
        break;
    case JsonTextProblem::TooLarge:
        return {std::nullopt, std::u16string(kPlanFileTooLarge)};
    case JsonTextProblem::ZeroByte:
        // No plan holds a zero byte.
        return {std::nullopt, u"a zero byte at " + PlaceOfByte(text, json.byte)};
    case JsonTextProblem::TooDeep:
        return {std::nullopt, u"lists and objects nest more than 64 deep"};
    case JsonTextProblem::TooManyValues:
        return {std::nullopt, u"the file holds more than 1,000,000 values"};
    case JsonTextProblem::NotJson:
        return {std::nullopt, u"no JSON text at " + PlaceOfByte(text, json.byte)};
    }
    // SettingsOf throws at the first bad key, so only that problem is reported.
    try {
        return {SettingsOf(*json.json), {}};
    } catch (const NotAPlan& notAPlan) {
        return {std::nullopt, notAPlan.problem};
    }
}

std::optional<PlanSettings> ParsePlanSettings(std::string_view text) {
    return ReadPlanSettings(text).settings;
}

CreditorPlanTerms::CreditorPlanTerms(std::u16string name, std::u16string accountNumber,
                                     std::int64_t rateHundredths, std::int64_t minimumCents)
    : name(std::move(name)), accountNumber(std::move(accountNumber)),
      rateHundredths(rateHundredths), minimumCents(minimumCents) {}

PlanSettings::PlanSettings(std::int64_t budgetCents, std::vector<CreditorPlanTerms> creditors)
    : budgetCents(budgetCents), creditors(std::move(creditors)) {}

std::vector<PlanDebt> PlanDebtsOf(const CreditorCollection& creditors,
                                  const PlanSettings& settings) {
    // One entry per log row: the index of that row's terms in settings.creditors, or none.
    const std::vector<std::optional<std::size_t>> matched = MatchPlanTerms(creditors, settings);
    std::vector<PlanDebt> debts;
    debts.reserve(creditors.size());
    // Debts come out in PlanCreditorOrder, while row still indexes both the log and matched.
    for (const std::size_t row : PlanCreditorOrder(creditors)) {
        const CreditorRecord& record = creditors[row];
        // The amount owed is widened to 64 bits before scaling to cents; without matched terms,
        // rate and minimum stay 0.
        PlanDebt debt{record.creditorName, record.accountNumber,
                      std::int64_t{record.amountOwed} * 100, 0, 0};
        if (matched[row]) {
            const CreditorPlanTerms& terms = settings.creditors[*matched[row]];
            debt.rateHundredths = terms.rateHundredths;
            debt.minimumCents = terms.minimumCents;
            debt.priority = terms.priority;
            debt.promoRateHundredths = terms.promoRateHundredths;
            debt.promoEnds = terms.promoEnds;
            debt.limitCents = terms.limitCents;
        }
        debts.push_back(std::move(debt));
    }
    return debts;
}

CreditorPlanTerms PlanTermsOf(const PlanDebt& debt) {
    CreditorPlanTerms terms(debt.name, debt.accountNumber, debt.rateHundredths, debt.minimumCents);
    terms.priority = debt.priority;
    // The promotion is copied only when hasPromo holds; other keys stay empty.
    if (debt.hasPromo()) {
        terms.promoRateHundredths = debt.promoRateHundredths;
        terms.promoEnds = debt.promoEnds;
    }
    terms.limitCents = debt.limitCents;
    return terms;
}

PlanSettings PlanSettingsOf(const std::vector<PlanDebt>& debts, std::int64_t budgetCents) {
    // Months, target and extra payments stay unset.
    PlanSettings settings{budgetCents, {}};
    for (const PlanDebt& debt : debts) {
        settings.creditors.push_back(PlanTermsOf(debt));
    }
    return settings;
}

std::optional<int> ParsePlanFirstMonth(std::u16string_view text) {
    const std::optional<int> month = ParseTypedMonth(text);
    return month && *month <= kPlanLatestFirstMonth ? month : std::nullopt;
}

std::optional<std::int64_t> ParsePriority(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == u' ') {
        text.remove_suffix(1);
    }
    // Six digits at most caps the value at 999,999, kMaxPlanPriority, so no range check follows.
    if (text.empty() || text.size() > 6) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

std::optional<std::int64_t> ParseCents(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    // Leading spaces are dropped before the dollar sign, and ParseHundredths trims again, so " $
    // 25" gives 2500.
    if (!text.empty() && text.front() == u'$') {
        text.remove_prefix(1);
    }
    return ParseHundredths(text, kMaxPlanCents);
}

std::optional<std::int64_t> ParseRateHundredths(std::u16string_view text) {
    // Only a '%' that is the very last character is removed; ParseHundredths then trims spaces, so
    // "19.99 %" gives 1999.
    if (!text.empty() && text.back() == u'%') {
        text.remove_suffix(1);
    }
    return ParseHundredths(text, kMaxPlanRateHundredths);
}

std::u16string RateText(std::int64_t rateHundredths) {
    // 1999 gives "19.99", 750 gives "7.5" with its zero digit dropped, and 700 gives "7".
    std::u16string text = Utf8ToUtf16(std::to_string(rateHundredths / 100));
    const int fraction = static_cast<int>(rateHundredths % 100);
    if (fraction != 0) {
        text += u'.';
        text += static_cast<char16_t>(u'0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char16_t>(u'0' + fraction % 10);
        }
    }
    return text;
}

} // namespace tallivant::plan
