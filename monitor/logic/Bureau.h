#pragma once

#include "core/Namespaces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallivant::monitor {

// The bureaus a score can come from, numbered as the score file stores them.
inline constexpr std::int32_t kBureauCount = 4;

// True for the bureau numbers 0 to 3; anything else only comes from a damaged file.
bool IsKnownBureau(std::int32_t bureau);

// 0 "Equifax", 1 "Experian", 2 "Trans Union", 3 "FICO"; an unknown number as
// its decimal digits, so a damaged record still shows something true.
std::u16string BureauText(std::int32_t bureau);

// The bureau a name typed into a table means: its name or a common short form
// ("Trans Union", "TransUnion", "trans-union", "TU"; "EFX", "EXP"), in any case,
// with or without spaces, hyphens and full stops. Nothing for any other text.
std::optional<std::int32_t> BureauFromText(std::u16string_view text);

} // namespace tallivant::monitor
