/*
 * Saves and loads a debt plan's budget and per-creditor rate and minimum as JSON. It also matches
 * those terms to the Creditor Log's records, and parses and formats the money and rate texts typed
 * for them. PlanSettingsJson writes a versioned object. ParsePlanSettings reads it back through
 * SettingsReader, a streaming handler that tracks where it is in the document and refuses anything
 * outside the expected shape or ranges. PlanDebtsOf joins the log with saved terms by name and
 * account number, and PlanSettingsOf turns debts back into terms for saving.
 */
#include "creditors/logic/PlanSettings.h"

#include "core/TextConversion.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <utility>

namespace {
// ParsePlanSettings accepts a file only if its version equals this.
constexpr int kFormatVersion = 1;

// Digits with at most two decimals after a full stop, commas between digit
// groups allowed, as hundredths.
std::optional<std::int64_t> ParseHundredths(std::u16string_view text, std::int64_t max) {
    // Surrounding spaces are trimmed. Inside, only digits, one full stop, and commas that come
    // after a digit and before the stop are accepted. Example: "1,234.5" gives whole 1234 and
    // fraction 5, scaled to 50, for 123450.
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == u' ') {
        text.remove_suffix(1);
    }
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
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
                // Before multiplying, checks that whole * 10 + digit stays within max / 100, so
                // whole * 100 can neither pass max nor overflow; the check at the end covers the
                // cents.
                if (whole > (max / 100 - digit) / 10) {
                    return std::nullopt;
                }
                whole = whole * 10 + digit;
            }
        } else {
            return std::nullopt;
        }
    }
    // An empty text or a lone full stop has no digits and fails.
    if (!digits) {
        return std::nullopt;
    }
    // One decimal means tenths: ".5" becomes 50 hundredths.
    if (decimals == 1) {
        fraction *= 10;
    }
    const std::int64_t value = whole * 100 + fraction;
    return value <= max ? std::optional<std::int64_t>(value) : std::nullopt;
}

// Reads the settings while the parser goes through the text, so that no tree
// of the document is built: a tree took some hundreds of bytes for each
// creditor before any of its text, ten and more times the file's size. Keys
// this program does not write are passed over with whatever they hold.
class SettingsReader : public nlohmann::json_sax<nlohmann::json> {
public:
    // Filled as values arrive; meaningful only when Complete() is true.
    PlanSettings settings;

    // Whether the text was a whole settings object of this format.
    bool Complete() const { return where_ == Where::Done && version_ && budget_ && creditors_; }

    // Returning false from any handler stops sax_parse, which then reports failure.
    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    // Every number this format keeps is unsigned, so a negative integer is accepted only under a
    // key passed over.
    bool number_integer(number_integer_t value) override {
        return value < 0 ? Scalar() : Whole(static_cast<std::uint64_t>(value));
    }
    bool number_unsigned(number_unsigned_t value) override { return Whole(value); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }

    // Only an entry's name and account take text; a string under any other key of ours fails
    // through Scalar.
    bool string(string_t& value) override {
        if (skipped_ > 0 || where_ != Where::Entry || (key_ != Key::Name && key_ != Key::Account)) {
            return Scalar();
        }
        (key_ == Key::Name ? entry_.name : entry_.accountNumber) = Utf8ToUtf16(value);
        fields_ |= key_ == Key::Name ? kName : kAccount;
        return true;
    }

    bool key(string_t& value) override {
        // Keys inside a skipped value are ignored, so a nested key spelled like one of ours cannot
        // change key_.
        if (skipped_ == 0) {
            key_ = KeyOf(value);
        }
        return true;
    }

    bool start_object(std::size_t) override {
        if (skipped_ > 0) {
            ++skipped_;
            return true;
        }
        // The first object is the top one; an object inside the creditors array starts a fresh
        // entry with no fields seen.
        switch (where_) {
        case Where::Start:
            where_ = Where::Top;
            return true;
        case Where::Creditors:
            where_ = Where::Entry;
            entry_ = {};
            fields_ = 0;
            return true;
        default:
            return SkipOther();
        }
    }

    bool end_object() override {
        if (skipped_ > 0) {
            --skipped_;
            return true;
        }
        // An entry closes only with all four fields present, otherwise the parse fails. Any other
        // close outside a skip belongs to the top object and marks the reader Done.
        if (where_ == Where::Entry) {
            if (fields_ != kAllFields) {
                return false;
            }
            settings.creditors.push_back(std::move(entry_));
            where_ = Where::Creditors;
            return true;
        }
        where_ = Where::Done;
        return true;
    }

    bool start_array(std::size_t) override {
        if (skipped_ > 0) {
            ++skipped_;
            return true;
        }
        // Only the creditors key at the top opens the list. Clearing it means a repeated creditors
        // key keeps only its last array.
        if (where_ == Where::Top && key_ == Key::Creditors) {
            where_ = Where::Creditors;
            creditors_ = true;
            settings.creditors.clear();
            return true;
        }
        return SkipOther();
    }

    bool end_array() override {
        // Outside a skip the only array that can be open is the creditors list, so its end returns
        // the reader to the top object.
        if (skipped_ > 0) {
            --skipped_;
        } else {
            where_ = Where::Top;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    enum class Where { Start, Top, Creditors, Entry, Done };
    enum class Key { Other, Version, Budget, Creditors, Name, Account, Rate, Minimum };
    // Bits for the entry fields seen so far; kAllFields is all four together.
    enum : unsigned { kName = 1, kAccount = 2, kRate = 4, kMinimum = 8, kAllFields = 15 };

    // Any key not listed maps to Other, and its value is passed over.
    static Key KeyOf(const std::string& key) {
        static const std::pair<std::string_view, Key> kKeys[] = {
            {"version", Key::Version},      {"budgetCents", Key::Budget},
            {"creditors", Key::Creditors},  {"name", Key::Name},
            {"account", Key::Account},      {"rateHundredthsPercent", Key::Rate},
            {"minimumCents", Key::Minimum},
        };
        for (const auto& [name, which] : kKeys) {
            if (key == name) {
                return which;
            }
        }
        return Key::Other;
    }

    // Whether the key at hand belongs to the object the reader is in.
    bool Ours() const {
        // Example: "name" at the top level is not ours, so its value is passed over rather than
        // taken for an entry's.
        switch (key_) {
        case Key::Version:
        case Key::Budget:
        case Key::Creditors:
            return where_ == Where::Top;
        case Key::Name:
        case Key::Account:
        case Key::Rate:
        case Key::Minimum:
            return where_ == Where::Entry;
        case Key::Other:
            break;
        }
        return false;
    }

    // An object or array where a key of ours wants a number or a text, or as
    // an entry of the creditors, is no plan; under another key it is passed over.
    bool SkipOther() {
        // Objects and arrays may only be skipped at the top or in an entry, so an array straight
        // inside the creditors list fails.
        if (where_ != Where::Top && where_ != Where::Entry) {
            return false;
        }
        if (Ours()) {
            return false;
        }
        // Depth 1 is the value just opened; nested starts and ends count up and down until it
        // closes.
        skipped_ = 1;
        return true;
    }

    // A value that is neither a whole number nor a text: only another key's.
    bool Scalar() const {
        // Passes only while skipping, or under a key not ours at the top or in an entry; a scalar
        // straight inside the creditors list fails.
        return skipped_ > 0 || ((where_ == Where::Top || where_ == Where::Entry) && !Ours());
    }

    bool Whole(std::uint64_t value) {
        if (skipped_ > 0 || !Ours()) {
            return Scalar();
        }
        // A value above max is refused, not clamped.
        const auto within = [value](std::int64_t max, std::int64_t& into) {
            if (value > static_cast<std::uint64_t>(max)) {
                return false;
            }
            into = static_cast<std::int64_t>(value);
            return true;
        };
        switch (key_) {
        case Key::Version:
            // Any other version fails the parse at once.
            version_ = value == static_cast<std::uint64_t>(kFormatVersion);
            return version_;
        case Key::Budget:
            budget_ = within(kMaxPlanCents, settings.budgetCents);
            return budget_;
        case Key::Rate:
            // A field is marked seen even when its value is out of range, since the parse then
            // fails anyway.
            fields_ |= kRate;
            return within(kMaxPlanRateHundredths, entry_.rateHundredths);
        case Key::Minimum:
            fields_ |= kMinimum;
            return within(kMaxPlanCents, entry_.minimumCents);
        // A number under name, account or creditors fails.
        default:
            return false;
        }
    }

    Where where_ = Where::Start;
    Key key_ = Key::Other;
    // How deep the reader is inside a value it passes over.
    int skipped_ = 0;
    CreditorPlanTerms entry_;
    unsigned fields_ = 0;
    // Complete needs all three; version_ and budget_ hold whether their values were accepted, not
    // only seen.
    bool version_ = false;
    bool budget_ = false;
    bool creditors_ = false;
};
} // namespace

// nlohmann::json keeps object keys sorted, so the file's key order differs from this list; the
// reader does not depend on order. The trailing newline ends the file's last line.
std::string PlanSettingsJson(const PlanSettings& settings) {
    nlohmann::json creditors = nlohmann::json::array();
    for (const CreditorPlanTerms& terms : settings.creditors) {
        creditors.push_back({{"name", Utf16ToUtf8(terms.name)},
                             {"account", Utf16ToUtf8(terms.accountNumber)},
                             {"rateHundredthsPercent", terms.rateHundredths},
                             {"minimumCents", terms.minimumCents}});
    }
    const nlohmann::json json = {{"version", kFormatVersion},
                                 {"budgetCents", settings.budgetCents},
                                 {"creditors", creditors}};
    return json.dump(2) + "\n";
}

std::optional<PlanSettings> ParsePlanSettings(std::string_view text) {
    // Oversized text is refused before parsing, which bounds the time and memory a file can take.
    if (text.size() > kMaxPlanFileBytes) {
        return std::nullopt;
    }
    SettingsReader reader;
    // Complete also needs the version, budget and creditors keys, so well-formed JSON of another
    // shape fails.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader) || !reader.Complete()) {
        return std::nullopt;
    }
    return std::move(reader.settings);
}

std::vector<PlanDebt> PlanDebtsOf(const CreditorCollection& creditors,
                                  const PlanSettings& settings) {
    // Looked up rather than searched for each creditor, which took time in
    // the square of the log's size. The first terms kept for a creditor win.
    std::map<std::pair<std::u16string_view, std::u16string_view>, const CreditorPlanTerms*> kept;
    for (const CreditorPlanTerms& terms : settings.creditors) {
        // try_emplace never replaces, which is what keeps the first terms for a repeated name and
        // account. The keys are views into settings' strings, valid while this function runs.
        kept.try_emplace({terms.name, terms.accountNumber}, &terms);
    }
    std::vector<PlanDebt> debts;
    debts.reserve(creditors.size());
    for (const CreditorRecord& record : creditors) {
        // The log's amount is taken as whole dollars, so multiplying by 100 gives cents. A
        // creditor without saved terms gets a rate and a minimum of 0.
        PlanDebt debt{record.creditorName, record.accountNumber,
                      std::int64_t{record.amountOwed} * 100, 0, 0};
        if (const auto found = kept.find({record.creditorName, record.accountNumber});
            found != kept.end()) {
            debt.rateHundredths = found->second->rateHundredths;
            debt.minimumCents = found->second->minimumCents;
        }
        debts.push_back(std::move(debt));
    }
    return debts;
}

// Keeps every debt, even repeats of the same name and account; PlanDebtsOf reads only the first of
// each.
PlanSettings PlanSettingsOf(const std::vector<PlanDebt>& debts, std::int64_t budgetCents) {
    PlanSettings settings{budgetCents, {}};
    for (const PlanDebt& debt : debts) {
        settings.creditors.push_back(
            {debt.name, debt.accountNumber, debt.rateHundredths, debt.minimumCents});
    }
    return settings;
}

std::optional<std::int64_t> ParseCents(std::u16string_view text) {
    // Leading spaces and one dollar sign are dropped before parsing, and ParseHundredths trims the
    // rest. Example: " $12.3" gives 1230.
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == u'$') {
        text.remove_prefix(1);
    }
    return ParseHundredths(text, kMaxPlanCents);
}

std::optional<std::int64_t> ParseRateHundredths(std::u16string_view text) {
    // Only a percent sign at the very end is dropped; "5.25 %" still parses because
    // ParseHundredths trims the space left behind. Example: "19.99%" gives 1999.
    if (!text.empty() && text.back() == u'%') {
        text.remove_suffix(1);
    }
    return ParseHundredths(text, kMaxPlanRateHundredths);
}

std::u16string RateText(std::int64_t rateHundredths) {
    // Trailing zeros of the fraction are left out: 1999 gives "19.99", 1950 "19.5", 1905 "19.05"
    // and 1900 "19".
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
