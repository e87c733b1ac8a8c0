#include "platform/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tallivant::platform {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {}

QSize SvgPicture::sizeHint() const {
    return renderer_->defaultSize();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A picture is shown at its own size from the top-left corner, as a static
    // picture control shows its bitmap.
    renderer_->render(&painter, QRectF(QPointF(0, 0), renderer_->defaultSize()));
}

} // namespace tallivant::platform
