/*
 * Loads the log saved in directory into a fresh DisputeLog, ignoring the load's outcome, and
 * counts its overdue disputes at today.
 */
#include "disputes/logic/SavedOverdue.h"

#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeFile.h"

namespace tallivant::disputes {

std::u16string SavedOverdueSentence(const std::string& directory, const CalendarDate& today,
                                    FileSystem& fs) {
    DisputeLog log;
    DisputeFile(directory, fs).Load(log);
    return OverdueSentence(log.disputes, today);
}

} // namespace tallivant::disputes
