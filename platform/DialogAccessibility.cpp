/*
 * Gives a dialog's controls the names and descriptions a screen reader speaks, and ties each input
 * to its label as that label's buddy. nameControls runs once, right after the dialog is built, and
 * pairs controls with template rows by index. labelChanged and setName keep names in step later.
 * namedByLabel_ holds the inputs whose name follows their label's text, so that a name a page
 * gives by hand is not overwritten when the label changes.
 */
#include "platform/DialogAccessibility.h"

#include "platform/ControlText.h"
#include "platform/Controls.h"
#include "platform/StaticText.h"
#include "platform/logic/InputLabels.h"

namespace tallivant::platform {

namespace {
// A label's text as a screen reader should say it: no mnemonic marker, no colon.
QString spokenLabel(QString text) {
    // For example, "&Amount: " becomes "Amount", and "Total::" becomes "Total".
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text.trimmed();
}
} // namespace

void DialogAccessibility::nameControls(const std::vector<ControlTemplate>& templates,
                                       const std::vector<QWidget*>& controls,
                                       const QWidget& dialog) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const ControlTemplate& control = templates[i];
        switch (control.kind) {
        case ControlKind::StaticText:
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
            controls[i]->setAccessibleName(spokenLabel(QString::fromStdU16String(control.text)));
            break;
        default:
            break;
        }
    }
    // On Linux a drop-down list is announced by its current item, so the
    // labelled-by relation is the only way its label is heard.
    const std::vector<InputLabel> labels = FindInputLabels(templates);
    // labels[i] belongs to controls[i]; its label and group are template indexes, and a negative
    // one means none.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QWidget* input = controls[i];
        const InputLabel& found = labels[i];
        if (found.label >= 0) {
            auto* label = controlAs<StaticText>(controls[static_cast<std::size_t>(found.label)]);
            input->setAccessibleName(spokenLabel(label->text()));
            namedByLabel_.insert(input);
            label->setBuddy(input);
        } else if (TakesInput(templates[i])) {
            // Nothing on the dialog names it: it stands for the whole dialog.
            input->setAccessibleName(dialog.accessibleName().isEmpty() ? dialog.windowTitle()
                                                                       : dialog.accessibleName());
        }
        if (found.group >= 0) {
            input->setAccessibleDescription(
                spokenLabel(controlText(controls[static_cast<std::size_t>(found.group)])));
        }
    }
}

void DialogAccessibility::labelChanged(QWidget* control) {
    auto* label = controlAs<StaticText>(control);
    if (label == nullptr) {
        return;
    }
    const QString spoken = spokenLabel(label->text());
    label->setAccessibleName(spoken);
    if (QWidget* input = label->buddy(); input != nullptr && namedByLabel_.contains(input)) {
        input->setAccessibleName(spoken);
    }
}

void DialogAccessibility::setName(QWidget* widget, const ControlTemplate& row, const QString& name,
                                  const std::vector<QWidget*>& controls) {
    widget->setAccessibleName(name);
    // A name given by the page stops following the label, so labelChanged leaves it alone from now
    // on.
    namedByLabel_.erase(widget);
    if (!TakesInput(row)) {
        return;
    }
    // A drop-down list is heard by the tie to its label alone.
    QLabel* current = nullptr;
    QLabel* matching = nullptr;
    for (QWidget* control : controls) {
        auto* label = controlAs<StaticText>(control);
        if (label == nullptr) {
            continue;
        }
        if (label->buddy() == widget) {
            current = label;
        }
        if (matching == nullptr && label->buddy() == nullptr &&
            spokenLabel(label->text()) == name) {
            matching = label;
        }
    }
    // The current label already says the new name, so the tie stays as it is.
    if (current != nullptr && spokenLabel(current->text()) == name) {
        return;
    }
    // Only the first label that names nothing yet can take the input. If there is no such label,
    // the current tie stays, even though its text differs from the name.
    if (matching != nullptr) {
        if (current != nullptr) {
            current->setBuddy(nullptr);
        }
        matching->setBuddy(widget);
    }
}

} // namespace tallivant::platform
