#include "common/HyperlinkLabel.h"

#include "core/ContrastRatio.h"
#include "platform/StaticText.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

namespace tallivant::common {

namespace {
// Where the desktop names no link colour the toolkit gives pure blue; on a
// light window the program draws its links in this darker blue instead.
const QColor kLightWindowLink(0, 0, 192);
constexpr int kMixSteps = 20;

bool Readable(const QColor& text, const QColor& background) {
    return ContrastRatio(text.rgb() & 0xFFFFFFU, background.rgb() & 0xFFFFFFU) >= kReadableContrast;
}

QColor Mixed(const QColor& from, const QColor& to, int step) {
    const auto mix = [step](int a, int b) { return a + (b - a) * step / kMixSteps; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}
} // namespace

HyperlinkLabel::HyperlinkLabel(QLabel* label)
    : QObject(label), label_(label), originalFont_(label->font()), underlineFont_(originalFont_) {
    underlineFont_.setUnderline(true);
    followPalette();
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
}

QColor HyperlinkLabel::linkColour(const QPalette& palette, bool visited) {
    const QPalette::ColorRole role = visited ? QPalette::LinkVisited : QPalette::Link;
    const QColor window = palette.color(QPalette::Window);
    QColor link = palette.color(role);
    if (link == QColor(Qt::blue) && Readable(kLightWindowLink, window)) {
        link = kLightWindowLink;
    }
    // Too faint on this window: stepped toward the window's text colour
    // until it reads, keeping as much of its hue as it can.
    const QColor text = palette.color(QPalette::WindowText);
    for (int step = 0; step < kMixSteps; ++step) {
        const QColor tried = Mixed(link, text, step);
        if (Readable(tried, window)) {
            return tried;
        }
    }
    return text;
}

void HyperlinkLabel::followPalette() {
    // Only the label's own text colour is its own; the rest, its background
    // included, stays the page's and is read from there.
    const QColor colour = linkColour(label_->palette(), visited_);
    if (label_->palette().color(QPalette::WindowText) == colour &&
        label_->palette().isBrushSet(QPalette::Active, QPalette::WindowText)) {
        return;
    }
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, colour);
    label_->setPalette(palette);
}

bool HyperlinkLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_) {
        switch (event->type()) {
        case QEvent::Enter:
            setHovered(true);
            break;
        // Also sent when the page is hidden under the pointer.
        case QEvent::Leave:
            setHovered(false);
            break;
        case QEvent::PaletteChange:
            followPalette();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                label_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                visited_ = true;
                followPalette();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HyperlinkLabel::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    label_->setFont(hovered ? underlineFont_ : originalFont_);
    label_->update();
}

bool MakeHyperlinkFromStatic(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr ||
        label->findChild<HyperlinkLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        return true;
    }
    // A click must reach the page even though the template gave the label no notify style.
    if (auto* text = qobject_cast<StaticText*>(label)) {
        text->setNotify(true);
    }
    new HyperlinkLabel(label);
    return true;
}

} // namespace tallivant::common
