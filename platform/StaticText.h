#pragma once

#include "core/Namespaces.h"

#include <QLabel>

namespace tallivant::platform {

// A static text control. With notify set (by the template or later) a click on it
// reaches its dialog as a command from the control.
class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);

    void setNotify(bool notify) { notify_ = notify; }
    bool notify() const { return notify_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool notify_ = false;
};

} // namespace tallivant::platform
