#include "disputes/logic/DisputeCalendar.h"

#include "core/ContentHash.h"
#include "core/TextConversion.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTexts.h"

#include <cstdio>
#include <map>

namespace tallivant::disputes {

namespace {

std::uint64_t IdentityHash(const DisputeRecord& d) {
    ContentHash hash;
    const auto add = [&hash](std::u16string_view text) {
        const std::string utf8 = Utf16ToUtf8(text);
        // The length first, so that moving text from one field to the next
        // makes another identity.
        const std::uint64_t size = utf8.size();
        hash.Add(reinterpret_cast<const std::uint8_t*>(&size), sizeof size);
        hash.Add(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    };
    add(d.recipient);
    add(d.accountNumber);
    add(ItemText(d));
    add(DateText(d.dateSent));
    add(d.reason);
    return hash.Value();
}

} // namespace

IcsCalendar DueDateCalendar(const DisputeCollection& disputes) {
    IcsCalendar calendar(kDisputeCalendarProductId);
    // Disputes alike in all that identifies them are told apart by their place
    // among one another.
    std::map<std::uint64_t, int> seen;
    for (const DisputeRecord& d : disputes) {
        // On the last day the results may come: the dispute is overdue after it.
        const std::optional<CalendarDate> due = ResultsDueDate(d);
        if (!due || (d.status != DisputeStatus::Sent && d.status != DisputeStatus::NoAnswer)) {
            continue;
        }
        const std::uint64_t identity = IdentityHash(d);
        char uid[64];
        std::snprintf(uid, sizeof uid, "dispute-%016llx-%d@tallivant.example",
                      static_cast<unsigned long long>(identity), seen[identity]++);
        std::u16string summary = u"Answer due: " + d.recipient;
        std::u16string description = ItemText(d);
        if (!d.accountNumber.empty()) {
            description += u", account " + d.accountNumber;
        }
        if (d.dateSent) {
            description += u", disputed on " + DateText(d.dateSent);
        }
        description += u". With no answer by this day the dispute is overdue.";
        calendar.add({uid, *due, std::move(summary), std::move(description)});
    }
    return calendar;
}

} // namespace tallivant::disputes
