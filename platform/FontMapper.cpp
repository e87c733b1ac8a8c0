#include "platform/FontMapper.h"

#include <QFontMetricsF>

#include <algorithm>

namespace tallivant::platform {

namespace {
const char* const kSans = "Liberation Sans";

void applyStyle(QFont& font, const FontDescription& description) {
    // Weights run 100..900 in both systems; 0 means the default, normal.
    const int weight = description.weight <= 0 ? 400 : description.weight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
}

QFont baseFont(const FontDescription& description) {
    QFont font(FontMapper::familyFor(description.face));
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    applyStyle(font, description);
    font.setKerning(false);
    return font;
}
} // namespace

QString FontMapper::familyFor(const std::u16string& face) {
    Q_UNUSED(face);
    // Every face the layouts name is a proportional sans-serif; Liberation Sans
    // has Arial's metrics, so measured layouts keep their widths.
    return QString::fromLatin1(kSans);
}

QFont FontMapper::dialogFont() {
    QFont font(QString::fromLatin1(kSans));
    font.setStyleHint(QFont::SansSerif);
    // 8 points at 96 pixels per inch, as the character height of the dialog font.
    font.setPixelSize(11);
    return font;
}

QFont FontMapper::toQFont(const FontDescription& description) {
    if (description.height == 0) {
        QFont font = dialogFont();
        applyStyle(font, description);
        return font;
    }
    if (description.height > 0) {
        return cellHeightFont(description, description.height);
    }
    QFont font = baseFont(description);
    font.setPixelSize(-description.height);
    return font;
}

QFont FontMapper::cellHeightFont(const FontDescription& description, double cellHeight) {
    QFont font = baseFont(description);
    // Ask for a large size once to learn the face's cell-to-em ratio, then scale.
    QFont probe = font;
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    const double cell = metrics.ascent() + metrics.descent();
    const double em = cell > 0 ? 1000.0 * cellHeight / cell : cellHeight;
    font.setPixelSize(std::max(1, static_cast<int>(em + 0.5)));
    return font;
}

} // namespace tallivant::platform
