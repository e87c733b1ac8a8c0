#include "platform/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace tallivant::platform {

namespace {
// The size the user last gave each window that grows, by its caption, for
// the rest of the run.
std::map<QString, QSize>& GivenSizes() {
    static std::map<QString, QSize> sizes;
    return sizes;
}

// Sizes given before the window shows are the program's own.
class GivenSizeKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize && window->isVisible()) {
            GivenSizes()[window->windowTitle()] = static_cast<QResizeEvent*>(event)->size();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tab goes through the content before what stays below it: the widgets
// below, made before the content was put in its scroll area, are put last in
// the window's tab order as a widget newly given a parent is.
void PutLastInTabOrder(QDialog& window, const QLayout& below) {
    for (int i = 0; i < below.count(); ++i) {
        QLayoutItem* item = below.itemAt(i);
        if (QWidget* widget = item->widget()) {
            widget->setParent(nullptr);
            widget->setParent(&window);
        } else if (const QLayout* inner = item->layout()) {
            PutLastInTabOrder(window, *inner);
        }
    }
}

// Opens the window at its size once, when it first shows; the caption it
// is remembered by may be set after it is made.
class FirstShowSizer : public QObject {
public:
    FirstShowSizer(QWidget& window, QSize made) : QObject(&window), made_(made) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            window->resize(OpeningSize(*window, made_, window->parentWidget()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSize made_;
    bool shown_ = false;
};
} // namespace

QSize RoomOnScreen(const QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    // A title bar and borders, as window managers draw them.
    return screen->availableGeometry().size() - QSize(16, 48);
}

QSize OpeningSize(const QWidget& window, QSize made, const QWidget* parent) {
    const auto given = GivenSizes().find(window.windowTitle());
    const QSize wanted = given != GivenSizes().end() ? given->second : made;
    return wanted.boundedTo(RoomOnScreen(parent)).expandedTo(window.minimumSize());
}

void RememberGivenSizes(QWidget& window) {
    window.installEventFilter(new GivenSizeKeeper(&window));
}

void BringFocusIntoView(QScrollArea& scroll, QWidget& content) {
    QObject::connect(qApp, &QApplication::focusChanged, &scroll,
                     [&scroll, &content](QWidget*, QWidget* now) {
                         if (now == nullptr || !content.isAncestorOf(now)) {
                             return;
                         }
                         // The whole control, not the part inside it that has the focus
                         // (a chart tells the scroll area no place of its own).
                         QWidget* control = now;
                         while (control->parentWidget() != &content) {
                             control = control->parentWidget();
                         }
                         const QRect place(control->mapTo(&content, QPoint(0, 0)), control->size());
                         scroll.ensureVisible(place.center().x(), place.center().y(),
                                              place.width() / 2 + 1, place.height() / 2 + 1);
                     });
}

void FitLaidOutWindow(QDialog& window, QLayout* content, QLayout* below, QSize made) {
    auto* inner = new QWidget;
    inner->setLayout(content);
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("WindowScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(inner);
    BringFocusIntoView(*scroll, *inner);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll, 1);
    QSize whole = inner->minimumSizeHint();
    QSize natural = inner->sizeHint();
    if (below != nullptr) {
        // As far from the window's edges as the content is, and from it.
        const QMargins margins = content->contentsMargins();
        below->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        PutLastInTabOrder(window, *below);
        layout->addLayout(below);
        const QSize least = below->minimumSize();
        const QSize wanted = below->sizeHint();
        whole = QSize(std::max(whole.width(), least.width()), whole.height() + least.height());
        natural =
            QSize(std::max(natural.width(), wanted.width()), natural.height() + wanted.height());
    }
    // Made smaller than it shows its content at ease, the window scrolls, down
    // to the least size; where the content scrolls one way, its scroll bar
    // takes room the other way, which would otherwise scroll too.
    const QSize shown = natural.expandedTo(whole);
    QSize least = shown;
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    if (shown.height() > kLeastWindow.height()) {
        least.rwidth() += bar;
    }
    if (shown.width() > kLeastWindow.width()) {
        least.rheight() += bar;
    }
    window.setMinimumSize(least.boundedTo(kLeastWindow));
    RememberGivenSizes(window);
    window.installEventFilter(new FirstShowSizer(window, shown.expandedTo(made)));
}

} // namespace tallivant::platform
