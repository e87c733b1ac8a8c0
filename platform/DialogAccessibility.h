#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

#include <QString>

#include <set>
#include <vector>

class QWidget;

namespace tallivant::platform {

// What a screen reader hears of a dialog's controls. Inputs are named by their
// labels as a reader of the dialog finds them (by place, then by tab order),
// and the label becomes the input's buddy, reported as a labelled-by relation.
class DialogAccessibility {
public:
    // Names the controls of a dialog just built (controls[i] made from
    // templates[i]): a label, button or group box by its text, an input by its
    // label or, where nothing names it, by the dialog's name; an input inside a
    // titled group box is described by the title.
    void nameControls(const std::vector<ControlTemplate>& templates,
                      const std::vector<QWidget*>& controls, const QWidget& dialog);

    // After a label's text changed: the label, and the input it names, say the
    // new text (unless the input was named by its page).
    void labelChanged(QWidget* control);

    // A name a page gives one of the controls, made from the template row
    // given. An input is tied to a label that says the same, if its own does
    // not.
    void setName(QWidget* widget, const ControlTemplate& row, const QString& name,
                 const std::vector<QWidget*>& controls);

private:
    // Inputs whose accessible name follows their label's text.
    std::set<QWidget*> namedByLabel_;
};

} // namespace tallivant::platform
