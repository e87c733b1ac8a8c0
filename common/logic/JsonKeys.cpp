/*
 * Carries a JSON object's unknown members through a read and a later write. OtherJsonKeys removes
 * the known keys and turns the rest into text with JsonText; AddOtherJsonKeys reads that text back
 * and merges its members.
 */
#include "common/logic/JsonKeys.h"

#include "common/logic/JsonText.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace tallivant::common {

std::string OtherJsonKeys(nlohmann::json& object, std::initializer_list<const char*> known) {
    for (const char* key : known) {
        object.erase(key);
    }
    return object.empty() ? std::string() : JsonText(object);
}

void AddOtherJsonKeys(nlohmann::json& object, const std::string& otherKeys) {
    if (otherKeys.empty()) {
        return;
    }
    // The text was made by JsonText, so only its syntax is checked. Unreadable text, or text that
    // is not an object, adds nothing.
    JsonTextRead other = ReadJsonText(otherKeys, kJsonTextWritten);
    if (!other.json || !other.json->is_object()) {
        return;
    }
    for (auto& [key, value] : other.json->items()) {
        // A member already set keeps its value.
        if (!object.contains(key)) {
            object[key] = std::move(value);
        }
    }
}

} // namespace tallivant::common
