/*
 * Records each print-device call as a PrintCall, in order, and prints nothing. Each public device
 * method builds a call and hands it to record. record counts the earlier calls of the same kind to
 * find this call's occurrence number. It marks the call failed when failCall named its kind,
 * either for every call or for that occurrence, and stamps the number of pages started so far.
 * Besides the log, the recorder keeps only the current font and the width function: SelectFont
 * changes the font only on success, and TextOut and TextWidth record the font current at the time.
 */
#include "tests/support/PrintRecorder.h"

#include <algorithm>

namespace tallivant::test_support {

namespace {
// Width is the count of UTF-16 units times half the font height, with integer division. For
// example, 4 units at height 35 give 4 * (35 / 2) = 4 * 17 = 68. A height of 0 or below is
// measured as 35.
int halfCellPerCharacter(std::u16string_view text, const FontDescription& font) {
    const int height = font.height > 0 ? font.height : 35;
    return static_cast<int>(text.size()) * (height / 2);
}
} // namespace

FontDescription PrintRecorder::initialFont() {
    FontDescription font;
    // Built apart and moved in: assigned from the literal, GCC 12 warns of a
    // read past its end that cannot happen.
    font.face = std::u16string(u"System");
    return font;
}

// Delegates with halfCellPerCharacter, so both constructors start from initialFont as the current
// font.
PrintRecorder::PrintRecorder() : PrintRecorder(halfCellPerCharacter) {}

PrintRecorder::PrintRecorder(WidthFunction width)
    : width_(std::move(width)), font_(initialFont()) {}

// Fails every later call of kind. The set keeps one entry however often this is called.
void PrintRecorder::failCall(PrintCallKind kind) {
    failAlways_.insert(kind);
}

// occurrence counts from 0 among all recorded calls of kind, failed ones included.
void PrintRecorder::failCall(PrintCallKind kind, int occurrence) {
    failOnce_.insert({kind, occurrence});
}

bool PrintRecorder::record(PrintCall call) {
    // The occurrence is the number of earlier calls of this kind, so the first is 0. After two
    // TextOut calls, failCall(TextOut, 2) fails the next one.
    const int occurrence =
        static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const PrintCall& earlier) {
            return earlier.kind == call.kind;
        }));
    call.failed = failAlways_.contains(call.kind) || failOnce_.contains({call.kind, occurrence});
    // StartPage increments pages_ before recording, so its own call already carries the new page
    // number. A StartDoc before any page carries 0.
    call.page = pages_;
    calls_.push_back(std::move(call));
    // Reads failed from the stored call, because call itself has been moved from.
    return !calls_.back().failed;
}

bool PrintRecorder::StartDoc(const std::u16string& documentName) {
    return record({.kind = PrintCallKind::StartDoc, .text = documentName});
}

bool PrintRecorder::StartPage() {
    ++pages_;
    return record({.kind = PrintCallKind::StartPage});
}

bool PrintRecorder::EndPage() {
    return record({.kind = PrintCallKind::EndPage});
}

bool PrintRecorder::EndDoc() {
    return record({.kind = PrintCallKind::EndDoc});
}

FontDescription PrintRecorder::SelectFont(const FontDescription& font) {
    // A font that cannot be selected leaves the current one in place.
    if (!record({.kind = PrintCallKind::SelectFont, .font = font})) {
        return font_;
    }
    // std::exchange stores the new font and hands back the old one, so success returns the font
    // that was current before.
    return std::exchange(font_, font);
}

bool PrintRecorder::TextOut(int x, int y, std::u16string_view text) {
    return record({.kind = PrintCallKind::TextOut,
                   .x = x,
                   .y = y,
                   .text = std::u16string(text),
                   .font = font_});
}

bool PrintRecorder::MoveTo(int x, int y) {
    return record({.kind = PrintCallKind::MoveTo, .x = x, .y = y});
}

bool PrintRecorder::LineTo(int x, int y) {
    return record({.kind = PrintCallKind::LineTo, .x = x, .y = y});
}

int PrintRecorder::TextWidth(std::u16string_view text) {
    // A failed measurement returns 0 without calling the width function, yet it is still logged
    // with the current font.
    if (!record({.kind = PrintCallKind::TextWidth, .text = std::u16string(text), .font = font_})) {
        return 0;
    }
    return width_(text, font_);
}

// Copies the matching calls, so the result does not follow calls recorded later.
std::vector<PrintCall> PrintRecorder::callsOf(PrintCallKind kind) const {
    std::vector<PrintCall> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [kind](const PrintCall& call) { return call.kind == kind; });
    return matching;
}

} // namespace tallivant::test_support
