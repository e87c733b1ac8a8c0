#pragma once

#include <cstdint>
#include <string>

// The bureaus a score can come from, numbered as the score file stores them.
inline constexpr std::int32_t kBureauCount = 4;

// True for the bureau numbers 0 to 3; anything else only comes from a damaged file.
bool IsKnownBureau(std::int32_t bureau);

// 0 "Equifax", 1 "Experian", 2 "Trans Union", 3 "FICO"; an unknown number as
// its decimal digits, so a damaged record still shows something true.
std::u16string BureauText(std::int32_t bureau);
