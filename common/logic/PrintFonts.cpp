#include "common/logic/PrintFonts.h"

namespace tallivant::common {

namespace {
// Everything but height, weight and face is zero: not italic, no underline, the
// default character set and family.
FontDescription printFont(int height, int weight, const char16_t* face) {
    FontDescription font;
    font.height = height;
    font.weight = weight;
    font.charSet = 0;
    font.face = face;
    return font;
}
} // namespace

FontDescription BodyPrintFont(int weight) {
    return printFont(35, weight, u"Arial");
}

FontDescription TitlePrintFont() {
    return printFont(45, 700, u"ArialTitle");
}

} // namespace tallivant::common
