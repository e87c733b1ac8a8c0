#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

#include <cstdint>

namespace tallivant::calculators {

// The styles of the debt and loan pages' rows: a label on the right of its
// cell, the box typed in, the box a result is shown in.
inline constexpr std::uint32_t kAmountLabel =
    ControlFlag::AlignRight | ControlFlag::CenterVertically;
// Without automatic scrolling an input takes only as much as it shows.
inline constexpr std::uint32_t kAmountInput = ControlFlag::Border | ControlFlag::TabStop;
inline constexpr std::uint32_t kAmountResult =
    ControlFlag::Border | ControlFlag::ReadOnly | ControlFlag::AutoHScroll;

} // namespace tallivant::calculators
