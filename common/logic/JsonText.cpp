#include "common/logic/JsonText.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace tallivant::common {

namespace {

using Json = nlohmann::json;

// Marks a binary value as a number kept as its text: no JSON text holds a
// binary value, so nothing read can be taken for one.
constexpr std::uint64_t kKeptNumberSubtype = 0x4e;

bool IsJsonDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsJsonNumberChar(char c) {
    return IsJsonDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Whether token is a number as JSON writes one.
bool IsJsonNumber(std::string_view token) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < token.size() && IsJsonDigit(token[i])) {
            ++i;
        }
        return i > start;
    };
    if (i < token.size() && token[i] == '-') {
        ++i;
    }
    if (i < token.size() && token[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == token.size();
}

// Whether the JSON reader keeps the number exactly as written: a whole
// number of a 64-bit integer's range (signed when negative), written without
// a fraction or exponent, and not -0.
bool IsExactInteger(std::string_view token) {
    const bool negative = !token.empty() && token.front() == '-';
    const std::string_view digits = negative ? token.substr(1) : token;
    if (digits.empty() || digits.size() > 20 || (negative && digits == "0")) {
        return false;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (!IsJsonDigit(c)) {
            return false;
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    return !negative || value <= std::uint64_t{1} << 63;
}

struct NumberToken {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Kept as its text (see IsExactInteger).
    bool kept = false;
};

// Checks the shape and, when numbers is given, lists the numbers outside
// strings in the order they stand.
JsonTextProblem ScanJson(std::string_view text, const JsonBounds& bounds,
                         std::vector<NumberToken>* numbers) {
    if (text.size() > bounds.maxBytes) {
        return JsonTextProblem::TooLarge;
    }
    int depth = 0;
    std::size_t values = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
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
        } else if ((c == ',' || c == ':' || c == '[' || c == '{') && ++values > bounds.maxValues) {
            return JsonTextProblem::TooManyValues;
        }
        if (c == '[' || c == '{') {
            if (++depth > bounds.maxDepth) {
                return JsonTextProblem::TooDeep;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (numbers != nullptr && (c == '-' || IsJsonDigit(c))) {
            std::size_t end = i + 1;
            while (end < text.size() && IsJsonNumberChar(text[end])) {
                ++end;
            }
            const std::string_view token = text.substr(i, end - i);
            // A run that is no number is left to the reader, which refuses it.
            if (IsJsonNumber(token)) {
                numbers->push_back({i, end, !IsExactInteger(token)});
            }
            i = end - 1;
        }
    }
    return JsonTextProblem::None;
}

// Builds the tree from the reader's events, as its own builder does, each
// number taken from the text when it is kept.
class KeepingNumbersBuilder {
public:
    KeepingNumbersBuilder(Json& root, std::string_view text,
                          const std::vector<NumberToken>& numbers)
        : root_(root), text_(text), numbers_(numbers) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return number(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return number(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return number(value); }
    bool string(Json::string_t& value) { return add(std::move(value)); }
    bool binary(Json::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t) {
        open_.push_back(add(Json::value_t::object));
        return true;
    }
    bool key(Json::string_t& key) {
        member_ = &(*open_.back())[key];
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        open_.push_back(add(Json::value_t::array));
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        errorAt_ = position;
        return false;
    }

    std::size_t errorAt() const { return errorAt_; }

private:
    template <typename Value> Json* add(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.emplace_back(std::forward<Value>(value));
            return &parent.back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }
    template <typename Value> bool number(Value value) {
        // More numbers than were found: the text holds a run that is no
        // number, at which the reader stops with its error.
        if (next_ >= numbers_.size() || !numbers_[next_].kept) {
            ++next_;
            add(value);
            return true;
        }
        const NumberToken& token = numbers_[next_++];
        const std::string_view written = text_.substr(token.begin, token.end - token.begin);
        add(Json::binary(Json::binary_t::container_type(written.begin(), written.end()),
                         kKeptNumberSubtype));
        return true;
    }

    Json& root_;
    std::string_view text_;
    const std::vector<NumberToken>& numbers_;
    std::size_t next_ = 0;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    std::size_t errorAt_ = 0;
};

void AddIndent(std::string& out, int indent, int level) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
}

template <typename AnyJson>
void WriteJson(const AnyJson& value, int indent, int level, std::string& out) {
    const bool object = value.is_object();
    if (!object && !value.is_array()) {
        if (value.is_binary() && value.get_binary().has_subtype() &&
            value.get_binary().subtype() == kKeptNumberSubtype) {
            out.append(value.get_binary().begin(), value.get_binary().end());
        } else {
            out += value.dump();
        }
        return;
    }
    if (value.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    out += object ? '{' : '[';
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (!first) {
            out += ',';
        }
        first = false;
        if (indent >= 0) {
            AddIndent(out, indent, level + 1);
        }
        if (object) {
            out += AnyJson(item.key()).dump();
            out += indent >= 0 ? ": " : ":";
        }
        WriteJson(item.value(), indent, level + 1, out);
    }
    if (indent >= 0) {
        AddIndent(out, indent, level);
    }
    out += object ? '}' : ']';
}

} // namespace

JsonTextProblem JsonTextShape(std::string_view text, const JsonBounds& bounds) {
    return ScanJson(text, bounds, nullptr);
}

JsonTextRead ReadJsonText(std::string_view text, const JsonBounds& bounds) {
    JsonTextRead read;
    // The JSON reader takes a zero byte for the end of its input, so whatever
    // followed one would be dropped unseen.
    if (text.size() <= bounds.maxBytes) {
        if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
            read.problem = JsonTextProblem::ZeroByte;
            read.byte = zero;
            return read;
        }
    }
    std::vector<NumberToken> numbers;
    read.problem = ScanJson(text, bounds, &numbers);
    if (read.problem != JsonTextProblem::None) {
        return read;
    }
    // The reader is given a 0 in place of each kept number, which it could
    // not hold (1e400 it would refuse); the builder takes the text instead.
    std::string replaced;
    // Where each 0 stands, and the bytes taken out before it.
    std::vector<std::pair<std::size_t, std::size_t>> shifts;
    std::string_view given = text;
    std::size_t copied = 0;
    for (const NumberToken& token : numbers) {
        if (!token.kept) {
            continue;
        }
        const std::size_t removed = shifts.empty() ? 0 : shifts.back().second;
        replaced.append(text.substr(copied, token.begin - copied));
        shifts.emplace_back(replaced.size(), removed + (token.end - token.begin) - 1);
        replaced += '0';
        copied = token.end;
    }
    if (!shifts.empty()) {
        replaced.append(text.substr(copied));
        given = replaced;
    }
    Json json;
    KeepingNumbersBuilder builder(json, text, numbers);
    if (!Json::sax_parse(given.begin(), given.end(), &builder)) {
        std::size_t byte = builder.errorAt() > 0 ? builder.errorAt() - 1 : 0;
        std::size_t removed = 0;
        for (const auto& [at, before] : shifts) {
            if (at < byte) {
                removed = before;
            }
        }
        read.problem = JsonTextProblem::NotJson;
        read.byte = byte + removed;
        return read;
    }
    read.json = std::move(json);
    return read;
}

std::string JsonText(const nlohmann::json& value, int indent) {
    std::string out;
    WriteJson(value, indent, 0, out);
    return out;
}

std::string JsonText(const nlohmann::ordered_json& value, int indent) {
    std::string out;
    WriteJson(value, indent, 0, out);
    return out;
}

std::optional<std::string_view> KeptNumberText(const nlohmann::json& value) {
    if (!value.is_binary() || !value.get_binary().has_subtype() ||
        value.get_binary().subtype() != kKeptNumberSubtype) {
        return std::nullopt;
    }
    const auto& bytes = value.get_binary();
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace tallivant::common
