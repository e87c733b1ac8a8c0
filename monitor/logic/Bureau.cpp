/*
 * Names the bureau numbers the score file stores; a number outside the table is shown as its
 * digits instead of being looked up.
 */
#include "monitor/logic/Bureau.h"

#include "core/NumberFormat.h"

#include <array>
#include <string>

namespace {

const std::array<std::u16string, kBureauCount> kBureauNames = {u"Equifax", u"Experian",
                                                               u"Trans Union", u"FICO"};

} // namespace

bool IsKnownBureau(std::int32_t bureau) {
    return bureau >= 0 && bureau < kBureauCount;
}

std::u16string BureauText(std::int32_t bureau) {
    if (IsKnownBureau(bureau)) {
        return kBureauNames[static_cast<std::size_t>(bureau)];
    }
    return FormatInt(bureau);
}
