/*
 * Sends every message box through one show, which either passes the request to a test script kept
 * in a function-local static or runs a modal QMessageBox. The request's icon and buttons map onto
 * the toolkit's, and the pressed button maps back to the integer identifiers. The other two entry
 * points only fill in a request: a plain OK box, or the application name with the warning icon.
 */
#include "platform/MessageBoxes.h"

#include "platform/Notification.h"

#include <QMessageBox>

namespace tallivant::platform {

namespace {
MessageBoxes::Script& script() {
    static MessageBoxes::Script installed;
    return installed;
}

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    // None leaves the switch and gets NoIcon.
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

const std::u16string& MessageBoxes::applicationName() {
    static const std::u16string name = u"Tallivant";
    return name;
}

int MessageBoxes::show(QWidget* parent, const MessageRequest& request) {
    if (script()) {
        return script()(request);
    }
    QMessageBox box(toQt(request.icon), QString::fromStdU16String(request.caption),
                    QString::fromStdU16String(request.text), QMessageBox::NoButton,
                    parent != nullptr ? parent->window() : nullptr);
    // Plain text, so a character such as < in the message shows as written instead of being read
    // as markup.
    box.setTextFormat(Qt::PlainText);
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Any other result, OK included, is reported as IDOK.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

int MessageBoxes::show(QWidget* parent, const std::u16string& text, const std::u16string& caption) {
    return show(parent, MessageRequest{text, caption, MessageIcon::None, MessageButtons::Ok});
}

int MessageBoxes::framework(QWidget* parent, const std::u16string& text) {
    return show(parent,
                MessageRequest{text, applicationName(), MessageIcon::Warning, MessageButtons::Ok});
}

void MessageBoxes::setScript(Script installed) {
    script() = std::move(installed);
}

void MessageBoxes::clearScript() {
    script() = nullptr;
}

} // namespace tallivant::platform
