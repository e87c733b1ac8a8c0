#pragma once

#include "common/logic/LogTable.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <cstddef>

namespace tallivant::disputes {

// The dispute log's columns, described once for the tracker's list, its
// print-out and the CSV export and import: every field of a dispute, and the
// dates the tracker works out (the due date is one the user may set; the date
// the item leaves the report is always worked out anew).
enum DisputeTableColumn : std::size_t {
    kRecipientColumn,
    kCreditorColumn,
    kAccountColumn,
    kItemColumn,
    kChapterColumn,
    kReasonColumn,
    kSentColumn,
    kReceivedColumn,
    kMethodColumn,
    kTrackingColumn,
    kFreeReportColumn,
    kMoreInformationColumn,
    kMoreInformationSentColumn,
    kDueColumn,
    kStatusColumn,
    kAnsweredColumn,
    kDelinquencyColumn,
    kLeavesReportColumn,
    kNotesColumn,
    kCorrectToColumn,
    kConfirmationColumn,
    kValidationNoticeColumn,
};

const LogTable<DisputeRecord>& DisputeTable();

} // namespace tallivant::disputes
