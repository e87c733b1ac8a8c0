#pragma once

#include "core/Namespaces.h"

#include <type_traits>
#include <utility>
#include <variant>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QPushButton;

namespace tallivant::platform {

class DatePicker;
class ReportList;
class StaticText;
class SvgPicture;

// A dialog's control as the widget of its kind. This list is the one place that
// knows which widgets a template's controls become; every job that treats the
// kinds differently (texts, commands, focus, accessibility) visits it instead
// of casting on its own. An edit box is a QLineEdit, or a QPlainTextEdit when
// the template makes it multi-line.
using Control = std::variant<std::monostate, QPushButton*, QGroupBox*, StaticText*, SvgPicture*,
                             QLineEdit*, QPlainTextEdit*, QComboBox*, ReportList*, DatePicker*>;

// The control a widget is; std::monostate for none and for any other widget.
Control controlOf(QObject* widget);

template <class... Handlers> struct ControlVisitor : Handlers... { using Handlers::operator()...; };

// Runs the handler that takes the widget's kind, e.g.
// visitControl(widget, [](QLineEdit* edit) {...}, [](auto) {...}).
template <class... Handlers> decltype(auto) visitControl(QObject* widget, Handlers&&... handlers) {
    return std::visit(
        ControlVisitor<std::decay_t<Handlers>...>{std::forward<Handlers>(handlers)...},
        controlOf(widget));
}

// The widget as the one kind a job takes, or nullptr.
template <class Kind> Kind* controlAs(QObject* widget) {
    const Control control = controlOf(widget);
    Kind* const* found = std::get_if<Kind*>(&control);
    return found == nullptr ? nullptr : *found;
}

} // namespace tallivant::platform
