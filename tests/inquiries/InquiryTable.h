#pragma once

#include "common/logic/LogDescription.h"
#include "tests/inquiries/InquiryRecord.h"

// The inquiries log's columns (Date, Lender, Bureau, Kind, Note) and import.
const LogTable<InquiryRecord>& InquiryTable();
const LogDescription<InquiryRecord>& InquiryLogDescription();
