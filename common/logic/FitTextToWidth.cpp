#include "common/logic/FitTextToWidth.h"

#include "core/PrintDevice.h"

#include <cstddef>
#include <string_view>

namespace tallivant::common {

namespace {
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool insideSurrogatePair(std::u16string_view text, std::size_t length) {
    return length > 0 && length < text.size() && isHighSurrogate(text[length - 1]) &&
           isLowSurrogate(text[length]);
}
} // namespace

void FitTextToWidth(std::u16string& text, PrintDevice& device, int width) {
    const std::u16string_view whole(text);
    if (device.TextWidth(whole) <= width) {
        return;
    }
    // Taking characters off the end one by one keeps the longest start that
    // fits. A start's width never shrinks as it grows, so that start is found by
    // halving instead: a few measurements even for a text of a million
    // characters, where one measurement per removed character would take hours.
    std::size_t fits = 0;              // the empty text always fits
    std::size_t tooWide = text.size(); // known not to fit
    while (tooWide - fits > 1) {
        std::size_t middle = fits + (tooWide - fits) / 2;
        // A surrogate pair is one character: cut before it, or after it when
        // that is the only length left to try.
        if (insideSurrogatePair(whole, middle)) {
            middle = middle - 1 > fits ? middle - 1 : middle + 1;
            if (middle >= tooWide) {
                break;
            }
        }
        if (device.TextWidth(whole.substr(0, middle)) <= width) {
            fits = middle;
        } else {
            tooWide = middle;
        }
    }
    text.resize(fits);
}

} // namespace tallivant::common
