#pragma once

#include "common/logic/CsvColumns.h"

#include <cstddef>
#include <string>
#include <vector>

// The sentence above an import preview: how many rows will be added and how
// many are refused.
std::u16string ImportSummaryText(std::size_t accepted, std::size_t refused);

// The refused rows as the preview lists them: the row number, then the reason.
std::vector<std::vector<std::u16string>> RefusalRows(const std::vector<CsvRefusal>& refused);
