#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallivant::core {

// Conversions between the UTF-8 of file names and the UTF-16 of the program's text.
// Malformed UTF-8 becomes U+FFFD; lone surrogates become U+FFFD in UTF-8.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// The text's lines as they stand between line feeds, empty ones included: one
// line for a text without a line feed.
std::vector<std::u16string> SplitAtLineFeeds(const std::u16string& text);

// Whether two texts are the same when A-Z and a-z are taken as one: for names
// people type in either case (CSV headings, bureaus, file extensions).
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);
bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

} // namespace tallivant::core
