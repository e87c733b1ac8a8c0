#include "common/logic/JsonKeys.h"

#include <nlohmann/json.hpp>

#include <utility>

std::string OtherJsonKeys(nlohmann::json& object, std::initializer_list<const char*> known) {
    for (const char* key : known) {
        object.erase(key);
    }
    return object.empty() ? std::string() : object.dump();
}

void AddOtherJsonKeys(nlohmann::json& object, const std::string& otherKeys) {
    if (otherKeys.empty()) {
        return;
    }
    nlohmann::json other = nlohmann::json::parse(otherKeys, nullptr, false);
    if (!other.is_object()) {
        return;
    }
    for (auto& [key, value] : other.items()) {
        if (!object.contains(key)) {
            object[key] = std::move(value);
        }
    }
}

bool JsonWithinShape(std::string_view text, int maxDepth, std::size_t maxValues) {
    int depth = 0;
    std::size_t values = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if ((c == ',' || c == ':' || c == '[' || c == '{') && ++values > maxValues) {
            return false;
        }
        if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}
