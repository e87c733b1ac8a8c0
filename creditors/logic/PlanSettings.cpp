#include "creditors/logic/PlanSettings.h"

#include "core/TextConversion.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {
constexpr int kFormatVersion = 1;

// Digits with at most two decimals after a full stop, commas between digit
// groups allowed, as hundredths.
std::optional<std::int64_t> ParseHundredths(std::u16string_view text, std::int64_t max) {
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
    return value <= max ? std::optional<std::int64_t>(value) : std::nullopt;
}
} // namespace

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
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    const auto number = [](const nlohmann::json& object, const char* key, std::int64_t& value) {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_number_integer() || *found < 0) {
            return false;
        }
        value = found->get<std::int64_t>();
        return true;
    };
    const auto text16 = [](const nlohmann::json& object, const char* key, std::u16string& value) {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string()) {
            return false;
        }
        value = Utf8ToUtf16(found->get<std::string>());
        return true;
    };
    PlanSettings settings;
    std::int64_t version = 0;
    if (!number(json, "version", version) || version != kFormatVersion ||
        !number(json, "budgetCents", settings.budgetCents)) {
        return std::nullopt;
    }
    const auto creditors = json.find("creditors");
    if (creditors == json.end() || !creditors->is_array()) {
        return std::nullopt;
    }
    for (const nlohmann::json& entry : *creditors) {
        CreditorPlanTerms terms;
        if (!entry.is_object() || !text16(entry, "name", terms.name) ||
            !text16(entry, "account", terms.accountNumber) ||
            !number(entry, "rateHundredthsPercent", terms.rateHundredths) ||
            !number(entry, "minimumCents", terms.minimumCents)) {
            return std::nullopt;
        }
        settings.creditors.push_back(std::move(terms));
    }
    return settings;
}

std::vector<PlanDebt> PlanDebtsOf(const CreditorCollection& creditors,
                                  const PlanSettings& settings) {
    std::vector<PlanDebt> debts;
    for (const CreditorRecord& record : creditors) {
        PlanDebt debt{record.creditorName, record.accountNumber,
                      std::int64_t{record.amountOwed} * 100, 0, 0};
        for (const CreditorPlanTerms& terms : settings.creditors) {
            if (terms.name == record.creditorName && terms.accountNumber == record.accountNumber) {
                debt.rateHundredths = terms.rateHundredths;
                debt.minimumCents = terms.minimumCents;
                break;
            }
        }
        debts.push_back(std::move(debt));
    }
    return debts;
}

PlanSettings PlanSettingsOf(const std::vector<PlanDebt>& debts, std::int64_t budgetCents) {
    PlanSettings settings{budgetCents, {}};
    for (const PlanDebt& debt : debts) {
        settings.creditors.push_back(
            {debt.name, debt.accountNumber, debt.rateHundredths, debt.minimumCents});
    }
    return settings;
}

std::optional<std::int64_t> ParseCents(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == u'$') {
        text.remove_prefix(1);
    }
    // A trillion dollars is far beyond any household debt, and keeps every sum
    // of a plan well inside 64 bits.
    return ParseHundredths(text, std::int64_t{100'000'000'000'000});
}

std::optional<std::int64_t> ParseRateHundredths(std::u16string_view text) {
    if (!text.empty() && text.back() == u'%') {
        text.remove_suffix(1);
    }
    return ParseHundredths(text, 100'000);
}

std::u16string RateText(std::int64_t rateHundredths) {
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
