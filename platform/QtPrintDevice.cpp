#include "platform/QtPrintDevice.h"

#include "platform/FontMapper.h"

#include <QFontMetricsF>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tallivant::platform {

namespace {
constexpr double kTenthsOfMillimetrePerInch = 254.0;

// What the device draws in before anything is selected: a plain 3.5 mm cell.
FontDescription deviceFont() {
    FontDescription font;
    font.height = 35;
    // Moved in: assigned from the literal, GCC 12 may warn of a read past its end.
    font.face = std::u16string(u"System");
    return font;
}
} // namespace

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), scale_(printer_->resolution() / kTenthsOfMillimetrePerInch) {
    SelectFont(deviceFont());
}

QtPrintDevice::~QtPrintDevice() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

QPointF QtPrintDevice::toDevice(int x, int y) const {
    // The painter's origin is the top-left corner of the printable area.
    return {x * scale_, -y * scale_};
}

bool QtPrintDevice::StartDoc(const std::u16string& documentName) {
    printer_->setDocName(QString::fromStdU16String(documentName));
    if (!painter_.begin(printer_.get())) {
        return false;
    }
    // The printer settles its resolution when the job opens; size the current
    // font again for it.
    scale_ = printer_->resolution() / kTenthsOfMillimetrePerInch;
    SelectFont(font_);
    // Black text and hairline rules on the paper's own background, as a
    // printer draws by default.
    painter_.setPen(QPen(Qt::black, 0));
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

bool QtPrintDevice::StartPage() {
    if (!painter_.isActive()) {
        return false;
    }
    // Opening the painter opened the first page; each later one follows a new-page.
    const bool started = pagesStarted_ == 0 || printer_->newPage();
    ++pagesStarted_;
    if (!started) {
        // The caller goes on drawing regardless; the failure must still reach
        // the ends of the page and of the document.
        pageFailed_ = true;
    }
    return started;
}

bool QtPrintDevice::printerFailed() const {
    return pageFailed_ || printer_->printerState() == QPrinter::Error;
}

bool QtPrintDevice::EndPage() {
    // The toolkit sends a page to the printer when the next one begins or the
    // document ends; what can be known here is whether the job is still open
    // and nothing has gone wrong on the way.
    return painter_.isActive() && !printerFailed();
}

bool QtPrintDevice::EndDoc() {
    if (!painter_.isActive()) {
        return false;
    }
    // Closing the painter does not see write errors; the printer's state does.
    const bool ended = painter_.end();
    return ended && !printerFailed();
}

FontDescription QtPrintDevice::SelectFont(const FontDescription& font) {
    FontDescription previous = std::exchange(font_, font);
    if (font.height > 0) {
        qfont_ = FontMapper::cellHeightFont(font, font.height * scale_);
    } else {
        // An em height (negative) or the default size: sized on the em square.
        FontDescription em = font;
        em.height = 0;
        qfont_ = FontMapper::cellHeightFont(em, 35 * scale_);
        if (font.height < 0) {
            qfont_.setPixelSize(std::max(1, static_cast<int>(std::lround(-font.height * scale_))));
        }
    }
    if (painter_.isActive()) {
        painter_.setFont(qfont_);
    }
    return previous;
}

bool QtPrintDevice::TextOut(int x, int y, std::u16string_view text) {
    if (!painter_.isActive()) {
        return false;
    }
    painter_.setFont(qfont_);
    const QFontMetricsF metrics(qfont_, printer_.get());
    // (x, y) is the top-left corner of the character cell; the painter wants the baseline.
    const QPointF cellTop = toDevice(x, y);
    painter_.drawText(QPointF(cellTop.x(), cellTop.y() + metrics.ascent()),
                      QString::fromStdU16String(std::u16string(text)));
    return true;
}

bool QtPrintDevice::MoveTo(int x, int y) {
    position_ = toDevice(x, y);
    return true;
}

bool QtPrintDevice::LineTo(int x, int y) {
    const QPointF to = toDevice(x, y);
    const bool drawn = painter_.isActive();
    if (drawn) {
        painter_.drawLine(position_, to);
    }
    position_ = to;
    return drawn;
}

int QtPrintDevice::TextWidth(std::u16string_view text) {
    const QFontMetricsF metrics(qfont_, printer_.get());
    const double pixels =
        metrics.horizontalAdvance(QString::fromStdU16String(std::u16string(text)));
    return static_cast<int>(std::lround(pixels / scale_));
}

std::optional<int> QtPrintDevice::PrintableWidth() const {
    const double millimetres = printer_->pageLayout().paintRect(QPageLayout::Millimeter).width();
    return static_cast<int>(std::floor(millimetres * 10.0));
}

std::optional<int> QtPrintDevice::PrintableDepth() const {
    const double millimetres = printer_->pageLayout().paintRect(QPageLayout::Millimeter).height();
    return static_cast<int>(std::floor(millimetres * 10.0));
}

} // namespace tallivant::platform
