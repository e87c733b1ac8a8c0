#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// What the JSON files kept beside the logs share: the members this program
// does not know, kept as they were read and written back, and a look at a
// document's shape before its tree is made.

// The object's members other than the known ones, as JSON text (empty: none).
// The known ones are taken out of the object.
std::string OtherJsonKeys(nlohmann::json& object, std::initializer_list<const char*> known);

// Adds the kept members back, never over a known one.
void AddOtherJsonKeys(nlohmann::json& object, const std::string& otherKeys);

// Whether arrays and objects nest no deeper than maxDepth and the document
// holds no more than maxValues values, strings skipped. Told before the tree
// is made: the reader's own check of each value as it is made takes time in
// the square of a list's length.
bool JsonWithinShape(std::string_view text, int maxDepth, std::size_t maxValues = SIZE_MAX);
