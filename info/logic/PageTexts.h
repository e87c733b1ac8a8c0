#pragma once

#include "core/Namespaces.h"

#include <string>

namespace tallivant::info {

// Texts that the information pages set on their controls when they start.
namespace PageTexts {

// The introduction above the three bureaus' columns.
const std::u16string& BureausIntroduction();

// The credit information box: ten lines joined by line feeds, the long ones left
// for the box to wrap at word boundaries.
const std::u16string& CreditInformation();

} // namespace PageTexts

} // namespace tallivant::info
