#include "platform/BuildControl.h"

#include "platform/DatePicker.h"
#include "platform/EditValidator.h"
#include "platform/ReportList.h"
#include "platform/StaticText.h"
#include "platform/SvgPicture.h"
#include "platform/logic/DialogUnits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tallivant::platform {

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

// The widget of the control's kind, set up as its flags say.
QWidget* widgetOfKind(const ControlTemplate& control, QWidget* dialog, QObject* enterFilter) {
    const QString text = QString::fromStdU16String(control.text);
    const Qt::FocusPolicy tabFocus =
        has(control, ControlFlag::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, dialog);
        // No button becomes the default: Enter presses the focused button (as
        // Space does) and is the dialog's IDOK everywhere else, so
        // DefaultButton changes nothing here.
        button->setAutoDefault(false);
        button->installEventFilter(enterFilter);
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
        auto* box = new QGroupBox(text, dialog);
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
        auto* label = new StaticText(dialog);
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
        return new SvgPicture(pictureResource(control.picture), dialog);
    case ControlKind::Edit: {
        if (has(control, ControlFlag::MultiLine)) {
            auto* edit = new QPlainTextEdit(text, dialog);
            edit->setReadOnly(has(control, ControlFlag::ReadOnly));
            edit->setTabChangesFocus(true);
            edit->setFocusPolicy(tabFocus);
            edit->setVerticalScrollBarPolicy(has(control, ControlFlag::VScroll)
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            if (!has(control, ControlFlag::WantReturn)) {
                // Without WantReturn, Enter belongs to the dialog.
                edit->installEventFilter(enterFilter);
            }
            // AutoVScroll needs nothing: the box always scrolls to the caret.
            if (!has(control, ControlFlag::Border)) {
                edit->setFrameStyle(QFrame::NoFrame);
            }
            return edit;
        }
        auto* edit = new QLineEdit(text, dialog);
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
        auto* combo = new QComboBox(dialog);
        combo->setEditable(false);
        combo->setFocusPolicy(tabFocus);
        // A dropped list shows at least 30 items however small the template
        // made it, as themed drop-down lists do.
        combo->setMaxVisibleItems(std::max(30, DialogUnits::toPixelsY(control.cy) / 16));
        return combo;
    }
    case ControlKind::ReportList: {
        auto* list = new ReportList(has(control, ControlFlag::SingleSelection), dialog);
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
        auto* picker = new DatePicker(dialog);
        picker->setFocusPolicy(tabFocus);
        picker->setDropDownRight(has(control, ControlFlag::DropDownRight));
        return picker;
    }
    }
    return new QWidget(dialog);
}
} // namespace

QWidget* buildControl(const ControlTemplate& control, QWidget* dialog, QObject* enterFilter) {
    QWidget* widget = widgetOfKind(control, dialog, enterFilter);
    // The edges are placed and shown; the control inside them is what the
    // dialog hands out by id.
    QWidget* outer =
        control.kind == ControlKind::GroupBox ? withEdges(widget, control, dialog) : widget;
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
    if (control.kind == ControlKind::DropDownList) {
        // The drop-down list's box is as high as its font; the template height
        // includes the opened list.
        widget->setFixedHeight(widget->sizeHint().height());
    }
    return widget;
}

} // namespace tallivant::platform
