#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::inquiries {

using namespace test_support;

namespace InquiryId {
enum : int { OK = 1, Cancel, Back = 1000, Add, Edit, Delete, Print, Export, Import, List };
enum : int { Date = 1100, Lender, Bureau, Kind, Note };
} // namespace InquiryId

// The Inquiries page: the list with the log's buttons under it.
const DialogTemplate& InquiryPageTemplate();
// The entry dialog: date, lender, bureau, hard or soft, note.
const DialogTemplate& InquiryEntryTemplate();

} // namespace tallivant::inquiries
