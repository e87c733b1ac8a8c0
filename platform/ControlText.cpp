#include "platform/ControlText.h"

#include "platform/Controls.h"
#include "platform/StaticText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>

namespace tallivant::platform {

QString controlText(QWidget* control) {
    return visitControl(
        control, [](QPushButton* button) { return button->text(); },
        [](StaticText* label) { return label->text(); },
        [](QLineEdit* edit) { return edit->text(); },
        [](QPlainTextEdit* plain) {
            // A multi-line box reports its line breaks as CR LF, and every other
            // character as typed (the plain-text form would turn no-break spaces
            // into spaces).
            QString text = plain->document()->toRawText();
            text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
            text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
            return text;
        },
        [](QComboBox* combo) { return combo->currentText(); },
        [](QGroupBox* box) { return box->title(); }, [](auto) { return QString(); });
}

void setControlText(QWidget* control, const QString& text) {
    visitControl(
        control, [&](QPushButton* button) { button->setText(text); },
        [&](StaticText* label) { label->setText(text); },
        [&](QLineEdit* edit) {
            edit->setText(text);
            edit->setCursorPosition(0);
        },
        [&](QPlainTextEdit* plain) {
            QString shown = text;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // As with a one-line box, only the user's typing reports a change.
            const QSignalBlocker quiet(plain);
            plain->setPlainText(shown);
        },
        [&](QGroupBox* box) { box->setTitle(text); }, [](auto) {});
}

} // namespace tallivant::platform
