#pragma once

#include "core/Namespaces.h"

namespace tallivant::ui {

// The bureaus as the score log numbers them, for the page tests' logs.
inline constexpr int kEquifax = 0;
inline constexpr int kExperian = 1;
inline constexpr int kTransUnion = 2;
inline constexpr int kFico = 3;

} // namespace tallivant::ui
