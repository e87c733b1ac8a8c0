#pragma once

#include "core/Namespaces.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>

// The members of a JSON file beside the logs that this program does not
// know, kept as they were read (numbers digit for digit, see JsonText) and
// written back.

namespace tallivant::common {

// The object's members other than the known ones, as JSON text (empty: none).
// The known ones are taken out of the object.
std::string OtherJsonKeys(nlohmann::json& object, std::initializer_list<const char*> known);

// Adds the kept members back, never over a known one.
void AddOtherJsonKeys(nlohmann::json& object, const std::string& otherKeys);

} // namespace tallivant::common
