#pragma once

#include "common/logic/LogDescription.h"
#include "common/logic/RecordFile.h"
#include "core/Namespaces.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace tallivant::inquiries {

using namespace test_support;

// One lender's look at the user's credit report.
struct InquiryRecord {
    DateTime date;
    std::u16string lender;
    std::int32_t bureau = 0; // in CreditBureaus::kAll
    std::int32_t hard = 1;   // 1: a hard inquiry, 0: a soft one
    std::u16string note;

    friend bool operator==(const InquiryRecord&, const InquiryRecord&) = default;
};

struct InquiryFileFormat {
    using Record = InquiryRecord;
    static constexpr const char* kFileName = "inquiries.sav";
    static constexpr std::tuple kFields{&InquiryRecord::date, &InquiryRecord::lender,
                                        &InquiryRecord::bureau, &InquiryRecord::hard,
                                        &InquiryRecord::note};
};
using InquiryFile = RecordFile<InquiryFileFormat>;

// The columns (Date, Lender, Bureau, Kind, Note), and the table with its import.
const LogTable<InquiryRecord>& InquiryTable();
const LogDescription<InquiryRecord>& InquiryLogDescription();

} // namespace tallivant::inquiries
