/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, using two private encoders and
 * writing U+FFFD for anything it cannot carry instead of failing. It also offers a comparison that
 * ignores ASCII case only, for both string widths, and a split at line feeds.
 */
#include "core/TextConversion.h"

#include <cstdint>

namespace tallivant::core {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Callers pass only values up to 0x10FFFF outside the surrogate range. Above 0xFFFF the value is
// split into a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Writes one to four bytes chosen by range; U+20AC, for instance, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Each input byte yields at most one UTF-16 unit (four bytes give two), so this reservation is
    // never outgrown.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            // A continuation byte, or a byte of 0xF8 and above, cannot start a sequence and is
            // replaced on its own.
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= text.size() || (static_cast<std::uint8_t>(text[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<std::uint8_t>(text[j]) & 0x3F);
        }
        // least refuses overlong forms (C0 80 decodes to 0, below 0x80). The other tests refuse
        // values past 0x10FFFF and surrogate values.
        if (!ok || c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            out.push_back(static_cast<char16_t>(kReplacement));
            // A complete but refused sequence becomes one replacement as a whole. A broken one
            // drops only its lead byte, so in E2 41 the 41 is read again and kept as 'A'.
            i = ok ? j : i + 1;
            continue;
        }
        AppendUtf16(out, c);
        i = j;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // A high surrogate followed by a low one joins into one code point: D83D DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

namespace {
// Only A-Z are folded, so letters outside ASCII must match exactly.
template <class Char> Char AsciiLower(Char c) {
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

template <class Char>
bool SameIgnoringCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}
} // namespace

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return SameIgnoringCase(a, b);
}

bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    return SameIgnoringCase(a, b);
}

std::vector<std::u16string> SplitAtLineFeeds(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(u'\n', start);
        // Past the last line feed, end - start wraps around and substr clamps it to the rest of
        // the text. A trailing line feed gives a last empty line, and a carriage return stays in
        // its line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::u16string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

} // namespace tallivant::core
