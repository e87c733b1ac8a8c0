#pragma once

#include "common/logic/JsonBounds.h"
#include "core/Namespaces.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the JSON files beside the logs are read and written: within bounds
// checked on the text before any tree is made, and with every number kept as
// it was written, so that a value of another tool (a whole number wider than
// 64 bits, 1e400, 2.50) is written back digit for digit and never ends the
// program.

namespace tallivant::common {

// Why a text was not read.
enum class JsonTextProblem {
    None,
    TooLarge, // more bytes than the bound
    ZeroByte, // a zero byte, which no JSON text holds
    TooDeep,  // arrays and objects nested deeper than the bound
    TooManyValues,
    NotJson, // no single JSON value
};

struct JsonTextRead {
    // The value read; nothing for a problem.
    std::optional<nlohmann::json> json;
    JsonTextProblem problem = JsonTextProblem::None;
    // For ZeroByte and NotJson: the byte where the text stops being JSON.
    std::size_t byte = 0;
};

// The value of text, when it lies within bounds. A number that a 64-bit
// integer does not hold as written (a fraction, an exponent, -0, more digits)
// becomes a value of its own kind that keeps its text: no whole number to a
// reader that asks for one, written back by JsonText as it was read.
JsonTextRead ReadJsonText(std::string_view text, const JsonBounds& bounds);

// What keeps text from being within bounds on its size, nesting and values, as
// ReadJsonText checks before it reads (strings are skipped: brackets and
// quotes inside them do not count).
JsonTextProblem JsonTextShape(std::string_view text, const JsonBounds& bounds);

// The value as JSON text as nlohmann's dump(indent) writes it, each number
// read by ReadJsonText as it was read.
std::string JsonText(const nlohmann::json& value, int indent = -1);
std::string JsonText(const nlohmann::ordered_json& value, int indent = -1);

// The text of a number kept by ReadJsonText; nothing for any other value.
std::optional<std::string_view> KeptNumberText(const nlohmann::json& value);

} // namespace tallivant::common
