#pragma once

#include "core/Namespaces.h"

#include <QWidget>

class QSvgRenderer;

namespace tallivant::platform {

// A static picture drawn from a vector image at the widget's size, so it stays
// crisp at any device-pixel ratio.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

} // namespace tallivant::platform
