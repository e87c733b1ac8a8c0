#include "common/logic/CreditBureaus.h"

#include "core/NumberFormat.h"

#include <array>
#include <string>

namespace tallivant::common {

namespace {

// Each bureau's spellings as letters only, lower case, after its number.
struct BureauSpelling {
    std::u16string_view letters;
    std::int32_t bureau;
};
constexpr BureauSpelling kBureauSpellings[] = {
    {u"equifax", 0}, {u"efx", 0}, {u"eq", 0},   {u"eqf", 0},        {u"experian", 1},
    {u"exp", 1},     {u"ex", 1},  {u"xpn", 1},  {u"transunion", 2}, {u"tu", 2},
    {u"tru", 2},     {u"tuc", 2}, {u"fico", 3}, {u"ficoscore", 3},  {u"fairisaac", 3},
};

// The letters and digits of a name in lower case; spaces, hyphens, full
// stops and other marks are left out.
std::u16string BureauLetters(std::u16string_view text) {
    std::u16string letters;
    for (char16_t c : text) {
        if (c >= u'A' && c <= u'Z') {
            letters += static_cast<char16_t>(c - u'A' + u'a');
        } else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            letters += c;
        } else if (c != u' ' && c != u'-' && c != u'.' && c != u'_' && c != u'\t') {
            // Any other character makes it no bureau's name.
            return {};
        }
    }
    return letters;
}

} // namespace

bool IsKnownBureau(std::int32_t bureau) {
    return bureau >= 0 && bureau < kBureauCount;
}

std::u16string BureauText(std::int32_t bureau) {
    if (IsKnownBureau(bureau)) {
        return kScoreSources[static_cast<std::size_t>(bureau)];
    }
    return FormatInt(bureau);
}

std::optional<std::int32_t> BureauFromText(std::u16string_view text) {
    const std::u16string letters = BureauLetters(text);
    for (const BureauSpelling& spelling : kBureauSpellings) {
        if (letters == spelling.letters) {
            return spelling.bureau;
        }
    }
    return std::nullopt;
}

} // namespace tallivant::common
