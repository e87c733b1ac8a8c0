#pragma once

#include "core/Namespaces.h"
#include "core/PrintDevice.h"

#include <QFont>
#include <QPainter>
#include <QPointF>

#include <memory>

class QPrinter;

namespace tallivant::platform {

// The print device on a real printer (or Qt's PDF printer). One transform maps
// tenths of a millimetre with y upward onto device pixels from the top-left
// corner of the printable area; glyphs are drawn upright in fonts sized in
// device pixels, so a 35-unit cell is 3.5 mm on every printer.
class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(std::unique_ptr<QPrinter> printer);
    ~QtPrintDevice() override;

    bool StartDoc(const std::u16string& documentName) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    FontDescription SelectFont(const FontDescription& font) override;
    bool TextOut(int x, int y, std::u16string_view text) override;
    bool MoveTo(int x, int y) override;
    bool LineTo(int x, int y) override;
    std::optional<int> PrintableDepth() const override;
    std::optional<int> PrintableWidth() const override;
    int TextWidth(std::u16string_view text) override;

    QPrinter& printer() { return *printer_; }
    // Device pixels per tenth of a millimetre.
    double scale() const { return scale_; }

private:
    QPointF toDevice(int x, int y) const;
    bool printerFailed() const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    double scale_ = 1.0;
    FontDescription font_;
    QFont qfont_;
    QPointF position_;
    int pagesStarted_ = 0;
    bool pageFailed_ = false;
};

} // namespace tallivant::platform
