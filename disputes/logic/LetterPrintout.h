#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeLetter.h"

#include <string>
#include <vector>

namespace tallivant::disputes {

// Characters a letter's line holds: the body font's widest ordinary text of
// this length fits the printable width of A4 and of US Letter paper.
inline constexpr std::size_t kLetterColumns = 80;

// The text's lines of at most `columns` characters, broken at spaces; a word
// longer than a line is broken where the line ends.
std::vector<std::u16string> WrapText(std::u16string_view text, std::size_t columns);

// The letter on as many pages as it takes, in the body font, a blank line
// between blocks: a paragraph wrapped, a block's line wrapped only when longer
// than a line, under its own indent. Nothing is cut.
PrintLayout LetterPrintout(const LetterInput& letter);

} // namespace tallivant::disputes
