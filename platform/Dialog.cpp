#include "platform/Dialog.h"

#include "core/DialogUnits.h"
#include "core/InputLabels.h"
#include "platform/DatePicker.h"
#include "platform/EditValidator.h"
#include "platform/FontMapper.h"
#include "platform/ReportList.h"
#include "platform/StaticText.h"
#include "platform/SvgPicture.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {
bool has(const ControlTemplate& control, std::uint32_t flag) {
    return (control.flags & flag) != 0;
}

QString pictureResource(const std::u16string& name) {
    return QStringLiteral(":/pictures/") + QString::fromStdU16String(name) + QStringLiteral(".svg");
}

QRect pixelRect(const ControlTemplate& control) {
    return QRect(DialogUnits::toPixelsX(control.x), DialogUnits::toPixelsY(control.y),
                 DialogUnits::toPixelsX(control.cx), DialogUnits::toPixelsY(control.cy));
}

// A control inside the window edges its template asks for: the sunken client
// edge next to it, the raised frame of a dialog outside that.
QWidget* withEdges(QWidget* control, const ControlTemplate& description, QWidget* parent) {
    const std::pair<std::uint32_t, QFrame::Shadow> edges[] = {
        {ControlFlag::ClientEdge, QFrame::Sunken}, {ControlFlag::ModalFrame, QFrame::Raised}};
    QWidget* outer = control;
    for (const auto& [flag, shadow] : edges) {
        if (!has(description, flag)) {
            continue;
        }
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::WinPanel | shadow);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(frame->frameWidth(), frame->frameWidth(), frame->frameWidth(),
                                   frame->frameWidth());
        layout->addWidget(outer);
        outer = frame;
    }
    return outer;
}

// A label's text as a screen reader should say it: no mnemonic marker, no colon.
QString spokenLabel(QString text) {
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text.trimmed();
}
} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QWidget(parent), template_(dialogTemplate) {}

Dialog::~Dialog() = default;

void Dialog::Create() {
    if (created_) {
        return;
    }
    created_ = true;
    setFont(FontMapper::dialogFont());
    setFixedSize(DialogUnits::toPixelsX(template_.cx), DialogUnits::toPixelsY(template_.cy));
    if (!template_.caption.empty()) {
        setWindowTitle(QString::fromStdU16String(template_.caption));
    }
    for (const ControlTemplate& control : template_.controls) {
        QWidget* widget = createControl(control);
        // The edges are placed and shown; the control inside them is what the
        // dialog hands out by id.
        QWidget* outer =
            control.kind == ControlKind::GroupBox ? withEdges(widget, control, this) : widget;
        outer->setGeometry(pixelRect(control));
        if (control.kind == ControlKind::Picture) {
            // A static picture control takes the size of its picture, whatever
            // the template says.
            widget->resize(widget->sizeHint());
        }
        widget->setObjectName(QStringLiteral("control%1").arg(control.id));
        if (has(control, ControlFlag::Disabled)) {
            outer->setEnabled(false);
        }
        if (has(control, ControlFlag::Hidden)) {
            outer->hide();
        }
        if (control.id >= 0) {
            items_[control.id] = widget;
        }
        controls_.push_back(widget);
        wireControl(widget, control);
    }
    nameForAccessibility();
    if (template_.style == DialogStyle::Popup) {
        on(IDOK, Notification::Clicked, [this](int) { OnOK(); });
        on(IDCANCEL, Notification::Clicked, [this](int) { OnCancel(); });
    }
    OnInitDialog();
}

namespace {
Dialog::ModalScript& modalScript() {
    static Dialog::ModalScript installed;
    return installed;
}

// The window around a modal dialog. Closing it is the dialog's Cancel command,
// which decides whether the dialog ends.
class ModalWindow : public QDialog {
public:
    ModalWindow(QWidget* parent, Dialog& dialog)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
          dialog_(dialog) {}

    void reject() override { dialog_.sendCommand(IDCANCEL, Notification::Clicked); }

private:
    Dialog& dialog_;
};
} // namespace

int Dialog::DoModal(QWidget* parent) {
    Create();
    ended_ = false;
    endResult_ = IDCANCEL;
    if (modalScript()) {
        modalScript()(*this);
        return ended_ ? endResult_ : IDCANCEL;
    }
    ModalWindow window(parent != nullptr ? parent->window() : nullptr, *this);
    window.setWindowTitle(windowTitle());
    window.setFixedSize(size());
    // The window only frames this dialog; it is handed back before the window
    // goes, so the caller still owns it and can read its controls afterwards.
    setParent(&window);
    move(0, 0);
    show();
    focusFirstOrLast();
    modalWindow_ = &window;
    window.exec();
    modalWindow_ = nullptr;
    hide();
    setParent(nullptr);
    return ended_ ? endResult_ : IDCANCEL;
}

void Dialog::EndDialog(int result) {
    ended_ = true;
    endResult_ = result;
    if (modalWindow_ != nullptr) {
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

QWidget* Dialog::createControl(const ControlTemplate& control) {
    const QString text = QString::fromStdU16String(control.text);
    const Qt::FocusPolicy tabFocus =
        has(control, ControlFlag::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        // No button becomes the default: Enter presses the focused button (as
        // Space does) and is the dialog's IDOK everywhere else, so
        // DefaultButton changes nothing here.
        button->setAutoDefault(false);
        button->installEventFilter(this);
        button->setFocusPolicy(has(control, ControlFlag::TabStop) ? Qt::StrongFocus : Qt::NoFocus);
        if (!control.picture.empty()) {
            const QString resource = pictureResource(control.picture);
            button->setIcon(QIcon(resource));
            SvgPicture probe(resource);
            button->setIconSize(probe.sizeHint());
        }
        return button;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(text, this);
        box->setFocusPolicy(Qt::NoFocus);
        // The frame runs through the middle of the caption, as a group box
        // frame does, so controls placed just below the caption stay inside it.
        box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); "
                                          "border-radius: 2px; margin-top: %1px; }"
                                          "QGroupBox::title { subcontrol-origin: margin; "
                                          "left: 6px; padding: 0px 2px; }")
                               .arg(box->fontMetrics().height() / 2));
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case ControlKind::StaticText: {
        auto* label = new StaticText(this);
        label->setText(text);
        label->setTextFormat(Qt::PlainText);
        label->setNotify(has(control, ControlFlag::Notify));
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (has(control, ControlFlag::AlignCenter)) {
            horizontal = Qt::AlignHCenter;
        } else if (has(control, ControlFlag::AlignRight)) {
            horizontal = Qt::AlignRight;
        }
        const bool singleLine =
            has(control, ControlFlag::CenterVertically) || has(control, ControlFlag::NoWordWrap);
        label->setWordWrap(!singleLine);
        label->setAlignment(
            horizontal |
            (has(control, ControlFlag::CenterVertically) ? Qt::AlignVCenter : Qt::AlignTop));
        if (has(control, ControlFlag::Sunken)) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        } else if (has(control, ControlFlag::Border)) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        label->setFocusPolicy(Qt::NoFocus);
        return label;
    }
    case ControlKind::Picture:
        return new SvgPicture(pictureResource(control.picture), this);
    case ControlKind::Edit: {
        if (has(control, ControlFlag::MultiLine)) {
            auto* edit = new QPlainTextEdit(text, this);
            edit->setReadOnly(has(control, ControlFlag::ReadOnly));
            edit->setTabChangesFocus(true);
            edit->setFocusPolicy(tabFocus);
            edit->setVerticalScrollBarPolicy(has(control, ControlFlag::VScroll)
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            if (!has(control, ControlFlag::WantReturn)) {
                // Without WantReturn, Enter belongs to the dialog.
                edit->installEventFilter(this);
            }
            // AutoVScroll needs nothing: the box always scrolls to the caret.
            if (!has(control, ControlFlag::Border)) {
                edit->setFrameStyle(QFrame::NoFrame);
            }
            return edit;
        }
        auto* edit = new QLineEdit(text, this);
        edit->setFrame(has(control, ControlFlag::Border));
        edit->setReadOnly(has(control, ControlFlag::ReadOnly));
        edit->setFocusPolicy(tabFocus);
        if (has(control, ControlFlag::EditCenter)) {
            edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        } else if (has(control, ControlFlag::EditRight)) {
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (edit->isReadOnly()) {
            // Read-only boxes show the dialog's face colour behind their text.
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            edit->setPalette(palette);
        }
        const bool digitsOnly = has(control, ControlFlag::DigitsOnly);
        const bool widthLimited = !has(control, ControlFlag::AutoHScroll);
        if (digitsOnly || widthLimited) {
            edit->setValidator(new EditValidator(edit, digitsOnly, widthLimited));
        }
        return edit;
    }
    case ControlKind::DropDownList: {
        // Sort is not honoured: every list is filled in an order its page chose.
        auto* combo = new QComboBox(this);
        combo->setEditable(false);
        combo->setFocusPolicy(tabFocus);
        // A dropped list shows at least 30 items however small the template
        // made it, as themed drop-down lists do.
        combo->setMaxVisibleItems(std::max(30, DialogUnits::toPixelsY(control.cy) / 16));
        return combo;
    }
    case ControlKind::ReportList: {
        auto* list = new ReportList(has(control, ControlFlag::SingleSelection), this);
        list->setFocusPolicy(tabFocus);
        if (has(control, ControlFlag::ShowSelectionAlways)) {
            // The selection stays as visible when the list loses the focus.
            QPalette palette = list->palette();
            palette.setColor(QPalette::Inactive, QPalette::Highlight,
                             palette.color(QPalette::Active, QPalette::Highlight));
            palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                             palette.color(QPalette::Active, QPalette::HighlightedText));
            list->setPalette(palette);
        }
        return list;
    }
    case ControlKind::DatePicker: {
        auto* picker = new DatePicker(this);
        picker->setFocusPolicy(tabFocus);
        picker->setDropDownRight(has(control, ControlFlag::DropDownRight));
        return picker;
    }
    }
    return new QWidget(this);
}

void Dialog::wireControl(QWidget* widget, const ControlTemplate& control) {
    const int id = control.id;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this,
                [this, id] { sendCommand(id, Notification::Clicked); });
    } else if (auto* label = qobject_cast<StaticText*>(widget)) {
        connect(label, &StaticText::clicked, this,
                [this, id] { sendCommand(id, Notification::Clicked); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The drop-down list's box is as high as its font; the template height
        // includes the opened list.
        widget->setFixedHeight(combo->sizeHint().height());
        connect(combo, &QComboBox::activated, this,
                [this, id] { sendCommand(id, Notification::SelChange); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, id] { sendCommand(id, Notification::EditChange); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(plain, &QPlainTextEdit::textChanged, this,
                [this, id] { sendCommand(id, Notification::EditChange); });
    } else if (auto* list = qobject_cast<ReportList*>(widget)) {
        connect(list, &ReportList::columnClicked, this,
                [this, id](int column) { sendCommand(id, Notification::ColumnClick, column); });
        connect(list, &ReportList::rowDoubleClicked, this,
                [this, id](int row) { sendCommand(id, Notification::DoubleClick, row); });
        connect(list, &ReportList::selectionChanged, this,
                [this, id] { sendCommand(id, Notification::ItemChanged); });
        connect(list, &ReportList::keyPressed, this,
                [this, id](int key) { sendCommand(id, Notification::KeyDown, key); });
    } else if (auto* picker = qobject_cast<DatePicker*>(widget)) {
        connect(picker, &QDateTimeEdit::dateTimeChanged, this,
                [this, id] { sendCommand(id, Notification::DateChange); });
    }
}

void Dialog::nameForAccessibility() {
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const ControlTemplate& control = template_.controls[i];
        switch (control.kind) {
        case ControlKind::StaticText:
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
            controls_[i]->setAccessibleName(spokenLabel(QString::fromStdU16String(control.text)));
            break;
        default:
            break;
        }
    }
    // An input's label becomes its buddy, which the accessibility layer reports
    // as a labelled-by relation. On Linux a drop-down list is announced by its
    // current item, so that relation is the only way its label is heard.
    const std::vector<InputLabel> labels = FindInputLabels(template_.controls);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QWidget* input = controls_[i];
        const InputLabel& found = labels[i];
        if (found.label >= 0) {
            auto* label = qobject_cast<QLabel*>(controls_[static_cast<std::size_t>(found.label)]);
            input->setAccessibleName(spokenLabel(label->text()));
            namedByLabel_.insert(input);
            label->setBuddy(input);
        } else if (TakesInput(template_.controls[i])) {
            // Nothing on the dialog names it: it stands for the whole dialog.
            input->setAccessibleName(accessibleName().isEmpty() ? windowTitle() : accessibleName());
        }
        if (found.group >= 0) {
            const auto* group =
                qobject_cast<QGroupBox*>(controls_[static_cast<std::size_t>(found.group)]);
            input->setAccessibleDescription(spokenLabel(group->title()));
        }
    }
}

QWidget* Dialog::item(int id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second;
}

std::u16string Dialog::itemText(int id) const {
    QWidget* widget = item(id);
    QString text;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        text = edit->text();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // A multi-line box reports its line breaks as CR LF, and every other
        // character as typed (the plain-text form would turn no-break spaces
        // into spaces).
        text = plain->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        text = combo->currentText();
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        text = box->title();
    }
    return text.toStdU16String();
}

void Dialog::setItemText(int id, std::u16string_view value) {
    QWidget* widget = item(id);
    const QString text = QString::fromUtf16(value.data(), static_cast<qsizetype>(value.size()));
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        label->setAccessibleName(spokenLabel(text));
        if (QWidget* input = label->buddy(); input != nullptr && namedByLabel_.contains(input)) {
            input->setAccessibleName(spokenLabel(text));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // As with a one-line box, only the user's typing reports a change.
        const QSignalBlocker quiet(plain);
        plain->setPlainText(shown);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
    }
}

void Dialog::setItemFont(int id, const QFont& font) {
    if (QWidget* widget = item(id)) {
        widget->setFont(font);
    }
}

namespace {
QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

void Dialog::addListItems(int id, std::span<const std::u16string_view> items) {
    if (auto* combo = itemAs<QComboBox>(id)) {
        for (std::u16string_view text : items) {
            combo->addItem(toQString(text));
        }
    }
}

int Dialog::listSelection(int id) const {
    const auto* combo = itemAs<QComboBox>(id);
    return combo == nullptr ? -1 : combo->currentIndex();
}

void Dialog::setListSelection(int id, int index) {
    if (auto* combo = itemAs<QComboBox>(id)) {
        combo->setCurrentIndex(index);
    }
}

void Dialog::setItemAccessibleName(int id, std::u16string_view name) {
    QWidget* widget = item(id);
    if (widget == nullptr) {
        return;
    }
    const QString spoken = toQString(name);
    widget->setAccessibleName(spoken);
    namedByLabel_.erase(widget);
    const auto control = std::find_if(template_.controls.begin(), template_.controls.end(),
                                      [id](const ControlTemplate& each) { return each.id == id; });
    if (!TakesInput(*control)) {
        return;
    }
    // Tie the input to a label that says the same, if its own does not: a
    // drop-down list is heard by that tie alone.
    QLabel* current = nullptr;
    QLabel* matching = nullptr;
    for (QWidget* control : controls_) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label == nullptr) {
            continue;
        }
        if (label->buddy() == widget) {
            current = label;
        }
        if (matching == nullptr && label->buddy() == nullptr &&
            spokenLabel(label->text()) == spoken) {
            matching = label;
        }
    }
    if (current != nullptr && spokenLabel(current->text()) == spoken) {
        return;
    }
    if (matching != nullptr) {
        if (current != nullptr) {
            current->setBuddy(nullptr);
        }
        matching->setBuddy(widget);
    }
}

void Dialog::setItemAccessibleDescription(int id, std::u16string_view description) {
    if (QWidget* widget = item(id)) {
        widget->setAccessibleDescription(toQString(description));
    }
}

void Dialog::setRefusalNotice(int id, std::u16string_view notice) {
    if (auto* edit = itemAs<QLineEdit>(id)) {
        // The box owns its validator.
        if (auto* validator =
                edit->findChild<EditValidator*>(QString(), Qt::FindDirectChildrenOnly)) {
            validator->setRefusalNotice(toQString(notice));
        }
    }
}

void Dialog::on(int id, Notification code, Handler handler) {
    commands_[{id, code}] = std::move(handler);
}

void Dialog::sendCommand(int id, Notification code, int argument) {
    const auto found = commands_.find({id, code});
    if (found != commands_.end()) {
        // Copy: a handler may rebind commands while it runs.
        Handler handler = found->second;
        handler(argument);
    }
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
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

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // Watched are the push buttons, which Enter presses, and multi-line boxes
    // without WantReturn, which hand Enter on to the dialog.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && plain) {
            if (auto* button = qobject_cast<QPushButton*>(watched)) {
                // Held down, Enter presses once, as Space does.
                if (!key->isAutoRepeat() && button->isEnabled()) {
                    button->click();
                }
                return true;
            }
        }
        if (enter && qobject_cast<QPlainTextEdit*>(watched) != nullptr) {
            sendCommand(IDOK, Notification::Clicked);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Dialog::focusFirstOrLast() {
    QWidget* last = focusWidget();
    if (last != nullptr && last != this && isAncestorOf(last) && last->isEnabled() &&
        last->isVisibleTo(this)) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const ControlTemplate& control : template_.controls) {
        QWidget* widget = item(control.id);
        if (widget != nullptr && has(control, ControlFlag::TabStop) && widget->isEnabled() &&
            widget->isVisibleTo(this)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void Dialog::SelectAllAndFocus(int id) {
    QWidget* widget = item(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setFocus(Qt::OtherFocusReason);
        plain->selectAll();
    } else if (widget != nullptr) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}
