#pragma once

#include "common/logic/IcsCalendar.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

namespace tallivant::disputes {

// "Export Calendar...": for each dispute waiting for an answer (sent, or
// marked as having none) an all-day event on the last day its results may
// come (ResultsDueDate), after which it is overdue. A dispute keeps its
// event's UID from one export to the next while what identifies it (the
// recipient, account, kind, date sent and what is wrong) stays the same, so a
// calendar that reads the file again moves the event instead of adding one.
IcsCalendar DueDateCalendar(const DisputeCollection& disputes);

inline constexpr char kDisputeCalendarProductId[] = "-//Tallivant//Dispute Tracker//EN";

} // namespace tallivant::disputes
