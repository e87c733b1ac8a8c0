/*
 * Builds a dialog's controls from its template, routes what they report through a command table,
 * and runs the dialog modally inside a frame window. Create comes first: DoModal and frameModal
 * both call it, and it maps ids to widgets and binds a pop-up's OK and Cancel before OnInitDialog
 * runs. DoModal either hands the dialog to an installed test script or runs a ModalWindow around
 * it, and EndDialog records the result in ended_ and endResult_, closing the window if one runs. A
 * resizable dialog moves its followers in resizeEvent by shares of its growth past the template
 * size, while a laid-out dialog follows its frame's size through eventFilter. eventFilter also
 * turns the key presses it is given into button clicks, IDOK commands or typing passed to the
 * typing target.
 */
#include "platform/Dialog.h"

#include "platform/BuildControl.h"
#include "platform/ControlText.h"
#include "platform/Controls.h"
#include "platform/EditValidator.h"
#include "platform/FontMapper.h"
#include "platform/ListItems.h"
#include "platform/ModalWindow.h"
#include "platform/WindowFit.h"
#include "platform/logic/DialogUnits.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tallivant::platform {

namespace {
QString toQString(std::u16string_view text) {
    return QStringView(text).toString();
}

// One script shared by every dialog, held in a function-local static; it is empty until
// setModalScript installs one, and clearModalScript empties it again.
Dialog::ModalScript& modalScript() {
    static Dialog::ModalScript installed;
    return installed;
}

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QWidget(parent), template_(dialogTemplate) {}

Dialog::~Dialog() = default;

void Dialog::Create() {
    if (created_) {
        return;
    }
    // Set before any control is built, so a call to Create made from OnInitDialog returns at once.
    created_ = true;
    setFont(FontMapper::dialogFont());
    setFixedSize(DialogUnits::toPixelsX(template_.cx), DialogUnits::toPixelsY(template_.cy));
    if (!template_.caption.empty()) {
        setWindowTitle(QString::fromStdU16String(template_.caption));
    }
    for (const ControlTemplate& control : template_.controls) {
        QWidget* widget = buildControl(control, this, this);
        // A control with a negative id cannot be reached through item(), but it still joins
        // controls_, so controls_[i] always matches template_.controls[i].
        if (control.id >= 0) {
            items_[control.id] = widget;
        }
        controls_.push_back(widget);
        commands_.listenTo(widget, control.id, this);
    }
    // nameControls pairs templates and widgets by index, so it relies on controls_ holding one
    // widget per template row, in order.
    accessibility_.nameControls(template_.controls, controls_, *this);
    if (template_.style == DialogStyle::Popup) {
        // Bound before OnInitDialog so a page may bind these ids again; the handlers call the
        // virtual OnOK and OnCancel.
        on(IDOK, Notification::Clicked, [this](int) { OnOK(); });
        on(IDCANCEL, Notification::Clicked, [this](int) { OnCancel(); });
    }
    OnInitDialog();
}

int Dialog::DoModal(QWidget* parent) {
    Create();
    // Reset on each run so that an EndDialog from an earlier run does not decide this one.
    ended_ = false;
    endResult_ = IDCANCEL;
    if (modalScript()) {
        modalScript()(*this);
        // A script that never calls EndDialog leaves ended_ false, so the run gives IDCANCEL.
        return ended_ ? endResult_ : IDCANCEL;
    }
    const std::unique_ptr<ModalWindow> window = frameModal(parent);
    modalWindow_ = window.get();
    window->exec();
    modalWindow_ = nullptr;
    // Cleared so that a later showEvent, outside this frame, may again size the dialog's own
    // window.
    framed_ = false;
    hide();
    setParent(nullptr);
    return ended_ ? endResult_ : IDCANCEL;
}

std::unique_ptr<ModalWindow> Dialog::frameModal(QWidget* parent) {
    Create();
    // The window only frames this dialog; DoModal hands the dialog back before
    // the window goes, so the caller still owns it and can read its controls
    // afterwards.
    auto window =
        std::make_unique<ModalWindow>(parent != nullptr ? parent->window() : nullptr, *this);
    window->setWindowTitle(windowTitle());
    auto* frameLayout = new QVBoxLayout(window.get());
    frameLayout->setContentsMargins(0, 0, 0, 0);
    if (resizable_ || laidOut_) {
        const QSize made = size();
        // made is the dialog's size before the frame takes it, and it becomes the size asked for
        // at opening.
        if (laidOut_) {
            setMinimumSize(layout()->totalMinimumSize());
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        // The least size is at least 1 by 1 pixel, and it is compared with kLeastWindow one side
        // at a time: a dialog too wide, even if not too tall, scrolls.
        const QSize least = minimumSize().expandedTo(QSize(1, 1));
        if (least.width() > kLeastWindow.width() || least.height() > kLeastWindow.height()) {
            // Larger than a small screen: below its least size the dialog
            // scrolls, and whatever takes the focus is scrolled into view.
            auto* scroll = new QScrollArea(window.get());
            scroll->setObjectName(QStringLiteral("DialogScroll"));
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(this);
            frameLayout->addWidget(scroll);
            BringFocusIntoView(*scroll, *this);
        } else {
            // The dialog fills the window, whatever size it is given.
            setParent(window.get());
            frameLayout->addWidget(this);
        }
        // The window may shrink to the smaller of the two on each side; below the dialog's own
        // least size the scroll area takes over.
        window->setMinimumSize(least.boundedTo(kLeastWindow));
        window->resize(OpeningSize(*window, made, parent));
        RememberGivenSizes(*window);
        // Set on both resizable branches, not only the scrolling one, so showEvent leaves the
        // sizes of this frame alone.
        framed_ = true;
    } else {
        setParent(window.get());
        frameLayout->addWidget(this);
        // A dialog that neither grows nor is laid out gets a window locked at its template size.
        window->setFixedSize(size());
    }
    move(0, 0);
    show();
    // Called once the dialog is shown inside the frame, so the focus goes to a visible control.
    focusFirstOrLast();
    return window;
}

void Dialog::setResizable(std::vector<std::pair<QWidget*, unsigned>> followers) {
    std::vector<std::pair<QWidget*, Edges>> edges;
    edges.reserve(followers.size());
    for (const auto& [widget, how] : followers) {
        // Bits become shares. GrowRight alone gives left 0 and right 1, so the left edge stays and
        // the control widens by the full growth; MoveRight gives left 1 and right 1, so the
        // control shifts without widening, and with GrowRight added the result is the same.
        const double right = (how & (MoveRight | GrowRight)) != 0 ? 1 : 0;
        const double bottom = (how & (MoveDown | GrowDown)) != 0 ? 1 : 0;
        edges.emplace_back(widget, Edges{(how & MoveRight) != 0 ? 1.0 : 0.0,
                                         (how & MoveDown) != 0 ? 1.0 : 0.0, right, bottom});
    }
    setResizable(std::move(edges));
}

void Dialog::setResizable(std::vector<std::pair<QWidget*, Edges>> followers) {
    resizable_ = true;
    // The base is the template size, not the current size, so growth is always measured from it
    // and the window can never be set smaller.
    baseSize_ = QSize(DialogUnits::toPixelsX(template_.cx), DialogUnits::toPixelsY(template_.cy));
    setMinimumSize(baseSize_);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    followers_.clear();
    for (const auto& [widget, edges] : followers) {
        // Each follower keeps the geometry it has at this call; resizeEvent places it relative to
        // this rectangle from then on.
        followers_.push_back({widget, edges, widget->geometry()});
    }
}

void Dialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!resizable_) {
        return;
    }
    // Clamped at zero, so a window that is smaller than the base never pulls controls inward.
    const int dx = std::max(0, width() - baseSize_.width());
    const int dy = std::max(0, height() - baseSize_.height());
    // Edges given the same share land on the same pixel, so neighbours
    // keep the gap between them.
    const auto part = [](int growth, double share) {
        // lround rounds halves away from zero: with dx 101 and a share of 0.5, each part is 51
        // pixels. The right edge of the left control and the left edge of the right control
        // therefore move by the same 51 pixels.
        return static_cast<int>(std::lround(growth * share));
    };
    for (const Follower& follower : followers_) {
        const QRect& base = follower.base;
        const Edges& edges = follower.edges;
        const int left = base.left() + part(dx, edges.left);
        const int top = base.top() + part(dy, edges.top);
        const int right = base.left() + base.width() + part(dx, edges.right);
        const int bottom = base.top() + base.height() + part(dy, edges.bottom);
        // For example, a base of (10, 20, 100×30) with a right share of 1 and dx 40 becomes (10,
        // 20, 140×30).
        follower.widget->setGeometry(left, top, right - left, bottom - top);
    }
}

void Dialog::EndDialog(int result) {
    ended_ = true;
    endResult_ = result;
    if (modalWindow_ != nullptr) {
        // Under a test script there is no window, so only the flag and the result are recorded.
        modalWindow_->done(result);
    }
}

void Dialog::setModalScript(ModalScript script) {
    modalScript() = std::move(script);
}

void Dialog::clearModalScript() {
    modalScript() = nullptr;
}

void Dialog::OnOK() {
    EndDialog(IDOK);
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

QWidget* Dialog::item(int id) const {
    const auto found = items_.find(id);
    // An unknown id gives null, and callers such as setItemText and addListItems pass it on
    // unchecked.
    return found == items_.end() ? nullptr : found->second;
}

std::u16string Dialog::itemText(int id) const {
    return controlText(item(id)).toStdU16String();
}

void Dialog::setItemText(int id, std::u16string_view value) {
    QWidget* widget = item(id);
    setControlText(widget, toQString(value));
    // Called after the text changes, so the label, and the input it names, read the new text.
    accessibility_.labelChanged(widget);
}

void Dialog::setItemFont(int id, const QFont& font) {
    if (QWidget* widget = item(id)) {
        widget->setFont(font);
    }
}

void Dialog::addListItems(int id, std::span<const std::u16string_view> items) {
    platform::addListItems(item(id), items);
}

int Dialog::listSelection(int id) const {
    return platform::listSelection(item(id));
}

void Dialog::setListSelection(int id, int index) {
    platform::setListSelection(item(id), index);
}

void Dialog::setItemAccessibleName(int id, std::u16string_view name) {
    if (QWidget* widget = item(id)) {
        accessibility_.setName(widget, *template_.find(id), toQString(name), controls_);
    }
}

void Dialog::setItemAccessibleDescription(int id, std::u16string_view description) {
    if (QWidget* widget = item(id)) {
        widget->setAccessibleDescription(toQString(description));
    }
}

namespace {
// The validator a box owns, or null.
EditValidator* ValidatorOfBox(QLineEdit* edit) {
    // Only a validator that is a direct child counts; without a box or a validator the setters
    // below do nothing.
    return edit != nullptr ? edit->findChild<EditValidator*>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr;
}
} // namespace

void Dialog::setRefusalNotice(int id, std::u16string_view notice) {
    if (EditValidator* validator = ValidatorOfBox(itemAs<QLineEdit>(id))) {
        validator->setRefusalNotice(toQString(notice));
    }
}

void Dialog::setFullNotice(int id, std::u16string_view notice) {
    if (EditValidator* validator = ValidatorOfBox(itemAs<QLineEdit>(id))) {
        validator->setFullNotice(toQString(notice));
    }
}

void Dialog::on(int id, Notification code, Handler handler) {
    commands_.bind(id, code, std::move(handler));
}

void Dialog::sendCommand(int id, Notification code, int argument) {
    commands_.send(id, code, argument);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // Return, Enter and Escape that reach the dialog itself become commands, and they are accepted
    // so they travel no further.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        sendCommand(IDOK, Notification::Clicked);
        return;
    case Qt::Key_Escape:
        event->accept();
        sendCommand(IDCANCEL, Notification::Clicked);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Dialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!laidOut_) {
        return;
    }
    // The modal frame is made the dialog's fixed size; this window may grow,
    // and shrink to what its layout still fits.
    setMinimumSize(layout()->minimumSize());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QWidget* frame = window(); frame != this && !framed_) {
        frame->setMinimumSize(minimumSize());
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame->installEventFilter(this);
    }
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (laidOut_ && watched == window() && watched != this && event->type() == QEvent::Resize) {
        // The dialog follows its frame's new size, and the event still goes on to the base filter.
        resize(window()->size());
        return QWidget::eventFilter(watched, event);
    }
    // Watched are the push buttons, which Enter presses, and multi-line boxes
    // without WantReturn, which hand Enter on to the dialog.
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Typing is redirected before Enter is checked, since a redirected key should not also act on
    // the button.
    if (typingTarget_ && handOnTyping(watched, *key)) {
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return QWidget::eventFilter(watched, event);
    }
    // The keypad modifier is ignored, so keypad Enter counts as plain; Ctrl+Enter on a button
    // falls through untouched.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool taken = visitControl(
        watched,
        [&](QPushButton* button) {
            if (!plain) {
                return false;
            }
            // Held down, Enter presses once, as Space does.
            if (!key->isAutoRepeat() && button->isEnabled()) {
                button->click();
            }
            return true;
        },
        [&](QPlainTextEdit*) {
            // Enter with any modifiers in a multi-line box confirms the dialog.
            sendCommand(IDOK, Notification::Clicked);
            return true;
        },
        [](auto) { return false; });
    return taken || QWidget::eventFilter(watched, event);
}

bool Dialog::handOnTyping(QObject* watched, const QKeyEvent& key) {
    const QString text = key.text();
    // Only a printable character that is not a space counts as typing, with no Ctrl, Alt or Meta,
    // so Space still presses the button and shortcuts still work.
    const bool typed =
        !text.isEmpty() && text.front().isPrint() && !text.front().isSpace() &&
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
            Qt::NoModifier;
    auto* box = qobject_cast<QLineEdit*>(item(*typingTarget_));
    // This happens only while a push button has the focus and the target is an enabled, empty line
    // edit; once the box holds text, keys on the button act as usual.
    if (!typed || qobject_cast<QPushButton*>(watched) == nullptr || box == nullptr ||
        !box->isEnabled() || !box->text().isEmpty()) {
        return false;
    }
    box->setFocus(Qt::OtherFocusReason);
    // A copy is sent synchronously to the box after the focus moves, so the first character lands
    // in the box as typed.
    QKeyEvent again(key.type(), key.key(), key.modifiers(), text, key.isAutoRepeat(),
                    static_cast<quint16>(key.count()));
    QCoreApplication::sendEvent(box, &again);
    return true;
}

void Dialog::focusFirstOrLast() {
    QWidget* last = focusWidget();
    // Restores the last focused descendant only while it is still enabled and visible within the
    // dialog.
    if (last != nullptr && last != this && isAncestorOf(last) && last->isEnabled() &&
        last->isVisibleTo(this)) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Template order is tab order; if no tab stop can take the focus, the dialog itself gets it.
    for (const ControlTemplate& control : template_.controls) {
        QWidget* widget = item(control.id);
        if (widget != nullptr && (control.flags & ControlFlag::TabStop) != 0 &&
            widget->isEnabled() && widget->isVisibleTo(this)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void Dialog::SelectAllAndFocus(int id) {
    QWidget* widget = item(id);
    // Line edits and multi-line boxes get their text selected; any other control only gets the
    // focus, and a null widget gets nothing.
    visitControl(
        widget,
        [](QLineEdit* edit) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        },
        [](QPlainTextEdit* plain) {
            plain->setFocus(Qt::OtherFocusReason);
            plain->selectAll();
        },
        [widget](auto) {
            if (widget != nullptr) {
                widget->setFocus(Qt::OtherFocusReason);
            }
        });
}

} // namespace tallivant::platform
