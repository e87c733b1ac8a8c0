/*
 * Routes what controls report to handlers keyed by control id and notification. bind stores a
 * handler for a pair. listenTo picks a control's signals by its kind through visitControl and
 * connects them to lambdas that call send. send looks the pair up and runs its handler. Unbound
 * pairs, and controls whose kind has no case here, do nothing.
 */
#include "platform/CommandTable.h"

#include "platform/Controls.h"
#include "platform/DatePicker.h"
#include "platform/ReportList.h"
#include "platform/StaticText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tallivant::platform {

void CommandTable::bind(int id, Notification code, Handler handler) {
    // operator[] adds an empty entry if needed and then assigns, so binding the same pair twice
    // keeps only the last handler.
    commands_[{id, code}] = std::move(handler);
}

void CommandTable::send(int id, Notification code, int argument) const {
    const auto found = commands_.find({id, code});
    if (found != commands_.end()) {
        // Copy: a handler may rebind commands while it runs.
        Handler handler = found->second;
        handler(argument);
    }
}

void CommandTable::listenTo(QWidget* control, int id, QObject* context) {
    // A signal without an argument sends 0; one with an int sends that (a
    // column, a row, a key).
    const auto report = [this, id, context](auto* sender, auto signal, Notification code) {
        // context is the receiver, so Qt drops the connection when context is destroyed. The
        // lambda captures this, so the table has to outlive context.
        QObject::connect(sender, signal, context, [this, id, code] { send(id, code, 0); });
    };
    const auto reportWith = [this, id, context](auto* sender, auto signal, Notification code) {
        // For these signals the int they carry, such as a column or row, is passed on as send's
        // argument.
        QObject::connect(sender, signal, context,
                         [this, id, code](int argument) { send(id, code, argument); });
    };
    visitControl(
        control,
        [&](QPushButton* button) { report(button, &QPushButton::clicked, Notification::Clicked); },
        [&](StaticText* label) { report(label, &StaticText::clicked, Notification::Clicked); },
        [&](QComboBox* combo) { report(combo, &QComboBox::activated, Notification::SelChange); },
        [&](QLineEdit* edit) { report(edit, &QLineEdit::textEdited, Notification::EditChange); },
        [&](QPlainTextEdit* plain) {
            report(plain, &QPlainTextEdit::textChanged, Notification::EditChange);
        },
        [&](ReportList* list) {
            reportWith(list, &ReportList::columnClicked, Notification::ColumnClick);
            reportWith(list, &ReportList::rowDoubleClicked, Notification::DoubleClick);
            report(list, &ReportList::selectionChanged, Notification::ItemChanged);
            reportWith(list, &ReportList::keyPressed, Notification::KeyDown);
        },
        [&](DatePicker* picker) {
            // DatePicker::setTime blocks signals, so only the user's changes reach this command.
            report(picker, &QDateTimeEdit::dateTimeChanged, Notification::DateChange);
        },
        [](auto) {});
}

} // namespace tallivant::platform
