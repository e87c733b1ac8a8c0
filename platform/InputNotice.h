#pragma once

#include "core/Namespaces.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace tallivant::platform {

// A short notice shown at an input box, just under it, for what the box
// refused: framed in the palette's tool-tip colours over whatever lies below,
// read out as text and given to the box as its accessible description while it
// shows. It goes when the box loses the focus, after a while, or when another
// notice takes its place.
class InputNotice : public QLabel {
    Q_OBJECT
public:
    static void show(QWidget* box, const QString& text);
    // The notice shown at box, or null.
    static InputNotice* shownAt(const QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit InputNotice(QWidget* box);
    void place();
    void dismiss();

    QPointer<QWidget> box_;
    QString boxDescription_;
    QTimer timer_;
};

} // namespace tallivant::platform
