/*
 * Reads, writes and extends the record of what each creditor was owed, and turns it into chart
 * series and a summary sentence. Parsing checks the version, the entry count and every entry, with
 * a private exception ending the read, and keeps keys it does not know; writing builds the text by
 * hand and puts those keys back. BalanceChanges sums the log's rows for the touched creditors,
 * finds each one's latest entry walking backward, and yields appended or same-day replacing
 * entries that ApplyBalanceChanges then makes. The series replay the entries in date order.
 */
#include "progress/logic/BalanceHistory.h"

#include "common/logic/JsonKeys.h"
#include "common/logic/JsonText.h"
#include "core/TextConversion.h"
#include "core/TypedDate.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanCalendar.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>

namespace tallivant::progress {

namespace {

using Json = nlohmann::json;

// The only version ParseBalanceHistory accepts.
constexpr int kFormatVersion = 1;

// Thrown for a value this program did not write.
struct NotAHistory {};

CalendarDate DateOf(const Json& json) {
    if (!json.is_string()) {
        throw NotAHistory{};
    }
    const std::optional<CalendarDate> date = ReadIsoDate(json.get_ref<const std::string&>());
    // A missing or unreadable date ends the whole read.
    if (!date) {
        throw NotAHistory{};
    }
    return *date;
}

std::u16string TextOf(const Json& json) {
    if (!json.is_string()) {
        throw NotAHistory{};
    }
    return Utf8ToUtf16(json.get_ref<const std::string&>());
}

// The four keys are checked first, so the non-const operator[] below reads existing members rather
// than adding them.
BalanceEntry EntryOf(Json& json) {
    if (!json.is_object() || !json.contains("date") || !json.contains("name") ||
        !json.contains("account") || !json.contains("owedCents")) {
        throw NotAHistory{};
    }
    BalanceEntry entry;
    entry.date = DateOf(json["date"]);
    entry.name = TextOf(json["name"]);
    entry.accountNumber = TextOf(json["account"]);
    const Json& owed = json["owedCents"];
    if (!owed.is_number_integer()) {
        throw NotAHistory{};
    }
    // An unsigned value past INT64_MAX would not fit get<std::int64_t>; it becomes -1 so the range
    // check rejects it.
    const std::int64_t cents = owed.is_number_unsigned() && owed.get<std::uint64_t>() > INT64_MAX
                                   ? -1
                                   : owed.get<std::int64_t>();
    if (cents < 0 || cents > kMaxBalanceCents) {
        throw NotAHistory{};
    }
    entry.owedCents = cents;
    if (json.contains("gone")) {
        if (!json["gone"].is_boolean()) {
            throw NotAHistory{};
        }
        entry.gone = json["gone"].get<bool>();
        // Keeps the rule that a gone entry owes nothing.
        if (entry.gone && entry.owedCents != 0) {
            throw NotAHistory{};
        }
    }
    // Everything but the five known keys is kept as object text and written back after them.
    entry.otherKeys = OtherJsonKeys(json, {"date", "name", "account", "owedCents", "gone"});
    return entry;
}

std::vector<const BalanceEntry*> InDateOrder(const BalanceHistory& history) {
    std::vector<const BalanceEntry*> sorted;
    sorted.reserve(history.entries.size());
    for (const BalanceEntry& entry : history.entries) {
        sorted.push_back(&entry);
    }
    // Stable, so entries of the same date keep their recorded order and the later one wins in the
    // series below.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const BalanceEntry* a, const BalanceEntry* b) { return Before(a->date, b->date); });
    return sorted;
}

} // namespace

std::string BalanceEntryJson(const BalanceEntry& entry) {
    // Written by hand rather than through a document tree: a save writes
    // every entry, and the keys stay in the order a reader expects.
    std::string text = "{\"date\": \"" + IsoDateText(entry.date) +
                       "\", \"name\": " + Json(Utf16ToUtf8(entry.name)).dump() +
                       ", \"account\": " + Json(Utf16ToUtf8(entry.accountNumber)).dump() +
                       ", \"owedCents\": " + std::to_string(entry.owedCents);
    // gone is written only when true; a missing key reads back as false.
    if (entry.gone) {
        text += ", \"gone\": true";
    }
    if (!entry.otherKeys.empty()) {
        // The kept keys are parsed back and written one by one; text that does not read as an
        // object is left out.
        const std::optional<Json> others = ReadJsonText(entry.otherKeys, kJsonTextWritten).json;
        if (others && others->is_object()) {
            for (const auto& [key, value] : others->items()) {
                text += ", " + Json(key).dump() + ": " + JsonText(value);
            }
        }
    }
    return text + "}";
}

std::string BalanceHistoryJson(const BalanceHistory& history) {
    std::vector<std::string> lines;
    lines.reserve(history.entries.size());
    for (const BalanceEntry& entry : history.entries) {
        lines.push_back(BalanceEntryJson(entry));
    }
    return BalanceHistoryText(lines, history.otherKeys);
}

std::string BalanceHistoryText(const std::vector<std::string>& entryLines,
                               const std::string& otherKeys) {
    // An entry a line keeps the file small and each day's change easy to read.
    std::string ends =
        "{\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"entries\": [";
    // Only a capacity guess: 6 covers each line's comma, newline and indent, 64 the closing text.
    std::size_t size = ends.size() + 64;
    for (const std::string& line : entryLines) {
        size += line.size() + 6;
    }
    std::string text;
    text.reserve(size + otherKeys.size());
    text += ends;
    for (std::size_t i = 0; i < entryLines.size(); ++i) {
        text += i == 0 ? "\n    " : ",\n    ";
        text += entryLines[i];
    }
    // No entries gives "[]" on one line.
    text += entryLines.empty() ? "]" : "\n  ]";
    Json others = Json::object();
    AddOtherJsonKeys(others, otherKeys);
    for (const auto& [key, value] : others.items()) {
        // Kept keys can never shadow the version and entries written above.
        if (key != "version" && key != "entries") {
            text += ",\n  " + Json(key).dump() + ": " + JsonText(value);
        }
    }
    return text + "\n}\n";
}

std::optional<BalanceHistory> ParseBalanceHistory(std::string_view text,
                                                  BalanceHistoryProblem& problem) {
    JsonTextRead read = ReadJsonText(text, kBalanceHistoryBounds);
    // TooLarge comes from the reader; every other failure is NotAHistory until TooMany or None is
    // set below.
    problem = read.problem == JsonTextProblem::TooLarge ? BalanceHistoryProblem::TooLarge
                                                        : BalanceHistoryProblem::NotAHistory;
    if (!read.json) {
        return std::nullopt;
    }
    Json& json = *read.json;
    // A version of any other value, or entries that are not an array, is no history.
    if (!json.is_object() || !json.contains("version") || json["version"] != kFormatVersion ||
        !json.contains("entries") || !json["entries"].is_array()) {
        return std::nullopt;
    }
    Json& entries = json["entries"];
    // Counted before any entry is read, so an oversized file is turned away without building
    // entries.
    if (entries.size() > kMaxBalanceHistoryEntries) {
        problem = BalanceHistoryProblem::TooMany;
        return std::nullopt;
    }
    BalanceHistory history;
    try {
        history.entries.reserve(entries.size());
        for (Json& entry : entries) {
            history.entries.push_back(EntryOf(entry));
        }
    } catch (const NotAHistory&) {
        return std::nullopt;
    }
    history.otherKeys = OtherJsonKeys(json, {"version", "entries"});
    problem = BalanceHistoryProblem::None;
    return history;
}

BalanceKey BalanceKeyOf(const CreditorRecord& record) {
    return {record.creditorName, record.accountNumber};
}

bool HistoryFollowsRename(const CreditorCollection& log, const BalanceKey& from,
                          const BalanceKey& to) {
    const auto rows = [&log](const BalanceKey& key) {
        return std::count_if(log.begin(), log.end(), [&key](const CreditorRecord& creditor) {
            return BalanceKeyOf(creditor) == key;
        });
    };
    // Renaming A to B carries A's history only when no row is still A and exactly one row is B.
    return rows(from) == 0 && rows(to) == 1;
}

std::vector<BalanceChange> BalanceChanges(const BalanceHistory& history,
                                          const CreditorCollection& log,
                                          const std::vector<BalanceKey>& touched,
                                          const CalendarDate& today) {
    // What each creditor touched is owed now, its rows summed; one that is
    // not in the log any more left it. Found in one pass over the log and one
    // back through the history, through views of the names rather than
    // copies, so that a change costs less than the save of the log after it.
    using KeyView = std::pair<std::u16string_view, std::u16string_view>;
    // cents empty means no row of the log has the key: the creditor left.
    struct Touched {
        std::optional<std::int64_t> cents;
        // Its latest entry, to take a change of the same day.
        std::optional<std::size_t> latest;
    };
    // Keys view strings in touched and in the log, which outlive the map.
    std::map<KeyView, Touched> now;
    for (const BalanceKey& key : touched) {
        now.try_emplace(KeyView(key.first, key.second));
    }
    // An empty history takes every creditor of the log, adding each key as it is met.
    const bool first = history.entries.empty();
    // A change touches a creditor or two: comparing each record with those few
    // costs far less than a search of the map for each of a long log.
    const bool few = !first && touched.size() <= 4;
    const auto mayBeTouched = [&touched](const CreditorRecord& record) {
        return std::any_of(touched.begin(), touched.end(), [&record](const BalanceKey& key) {
            return key.first == record.creditorName && key.second == record.accountNumber;
        });
    };
    for (const CreditorRecord& record : log) {
        // few is false for an empty history, so then every record is examined.
        if (few && !mayBeTouched(record)) {
            continue;
        }
        const KeyView key(record.creditorName, record.accountNumber);
        // Without first, only the touched keys are in the map, so other records are skipped.
        const auto found = first ? now.try_emplace(key).first : now.find(key);
        if (found != now.end()) {
            // Rows of one key add up: 300 and 200 owed make 50,000 cents; the sum is capped at
            // kMaxBalanceCents.
            found->second.cents =
                std::min(found->second.cents.value_or(0) + std::int64_t{record.amountOwed} * 100,
                         kMaxBalanceCents);
        }
    }
    // Walks back from the newest entry and stops once every key has found its latest one.
    std::size_t unseen = now.size();
    for (std::size_t i = history.entries.size(); i > 0 && unseen > 0; --i) {
        const BalanceEntry& entry = history.entries[i - 1];
        const auto found = now.find(KeyView(entry.name, entry.accountNumber));
        if (found != now.end() && !found->second.latest) {
            found->second.latest = i - 1;
            --unseen;
        }
    }
    std::vector<BalanceChange> changes;
    for (const auto& [key, touch] : now) {
        const bool gone = !touch.cents.has_value();
        BalanceEntry entry{today,
                           std::u16string(key.first),
                           std::u16string(key.second),
                           touch.cents.value_or(0),
                           gone,
                           {}};
        // No earlier entry: a new one is appended.
        if (!touch.latest) {
            // Never seen and gone at once: there is nothing to tell.
            if (!gone) {
                changes.push_back({std::nullopt, std::move(entry)});
            }
            continue;
        }
        const BalanceEntry& last = history.entries[*touch.latest];
        // Same amount and same gone state: nothing to record.
        if (last.owedCents == entry.owedCents && last.gone == gone) {
            continue;
        }
        // A same-day entry is replaced, keeping its unknown keys; otherwise a new day's entry is
        // appended.
        if (last.date == today) {
            entry.otherKeys = last.otherKeys;
            changes.push_back({touch.latest, std::move(entry)});
        } else {
            changes.push_back({std::nullopt, std::move(entry)});
        }
    }
    return changes;
}

void ApplyBalanceChanges(BalanceHistory& history, std::vector<BalanceChange> changes) {
    for (BalanceChange& change : changes) {
        if (change.replaces) {
            // replaces indexes the history the changes were worked out from, so they must be
            // applied to it unchanged.
            history.entries[*change.replaces] = std::move(change.entry);
        } else {
            history.entries.push_back(std::move(change.entry));
        }
    }
}

bool RecordBalanceChange(BalanceHistory& history, const CreditorCollection& log,
                         const std::vector<BalanceKey>& touched, const CalendarDate& today) {
    std::vector<BalanceChange> changes = BalanceChanges(history, log, touched, today);
    const bool changed = !changes.empty();
    ApplyBalanceChanges(history, std::move(changes));
    return changed;
}

std::vector<BalancePoint> TotalOwedOverTime(const BalanceHistory& history) {
    std::vector<BalancePoint> totals;
    std::map<BalanceKey, std::int64_t> owed;
    std::int64_t total = 0;
    for (const BalanceEntry* entry : InDateOrder(history)) {
        // The running total moves by the difference from this creditor's last amount: A 10,000
        // then B 5,000 on day 1 give one point of 15,000; A 4,000 on day 2 gives 9,000.
        std::int64_t& cents = owed[{entry->name, entry->accountNumber}];
        total += entry->owedCents - cents;
        cents = entry->owedCents;
        if (!totals.empty() && totals.back().date == entry->date) {
            totals.back().cents = total;
        } else {
            totals.push_back({entry->date, total});
        }
    }
    return totals;
}

std::vector<CreditorBalances> CreditorBalancesOverTime(const BalanceHistory& history) {
    std::vector<CreditorBalances> creditors;
    std::map<BalanceKey, std::size_t> index;
    for (const BalanceEntry* entry : InDateOrder(history)) {
        // A creditor's key is its place in order of first appearance.
        const auto [found, added] =
            index.try_emplace({entry->name, entry->accountNumber}, creditors.size());
        if (added) {
            creditors.push_back(
                {entry->name, entry->accountNumber, static_cast<int>(creditors.size()), {}});
        }
        std::vector<BalancePoint>& points = creditors[found->second].points;
        if (!points.empty() && points.back().date == entry->date) {
            // A later entry of the same day overwrites the day's point.
            points.back().cents = entry->owedCents;
        } else {
            points.push_back({entry->date, entry->owedCents});
        }
    }
    return creditors;
}

std::u16string BalanceDateText(const CalendarDate& date) {
    // The day without padding, then the month's long name and year, as "15 March 2026".
    return Utf8ToUtf16(std::to_string(date.day)) + u" " +
           LongMonthText(CalendarMonth(date.year, date.month));
}

std::u16string PaidOffText(const std::vector<BalancePoint>& totals) {
    if (totals.empty()) {
        return {};
    }
    const std::int64_t first = totals.front().cents;
    const std::int64_t paid = first - totals.back().cents;
    const std::int64_t amount = paid < 0 ? -paid : paid;
    std::u16string percent;
    // No percent when the first total is 0, which would divide by zero.
    if (first > 0) {
        // Tenths of a percent of the first total, rounded half up.
        const __int128 scaled = static_cast<__int128>(amount) * 1000;
        // Adding first before dividing by 2 × first rounds half up: first 500,000 and amount
        // 125,000 give 250,500,000 / 1,000,000 = 250 tenths, "25.0%"; the 128-bit product keeps
        // amount × 2000 from overflowing.
        const auto tenths = static_cast<std::int64_t>((scaled * 2 + first) / (2 * first));
        percent = u" (" + Utf8ToUtf16(std::to_string(tenths / 10)) + u"." +
                  Utf8ToUtf16(std::to_string(tenths % 10)) + u"%" + (paid < 0 ? u" more" : u"") +
                  u")";
    }
    const std::u16string date = BalanceDateText(totals.front().date);
    // A grown total is told as owed more, with the absolute amount.
    if (paid < 0) {
        return u"Owed " + CentsText(amount) + u" more than on " + date + percent + u".";
    }
    return u"Paid off since " + date + u": " + CentsText(amount) + percent + u".";
}

} // namespace tallivant::progress
