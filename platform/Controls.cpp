#include "platform/Controls.h"

#include "platform/DatePicker.h"
#include "platform/ReportList.h"
#include "platform/StaticText.h"
#include "platform/SvgPicture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tallivant::platform {

namespace {
// Tries each kind of the variant in turn. No kind derives from another, so the
// order does not decide.
template <class... Kinds>
Control firstKindOf(QObject* widget, std::type_identity<std::variant<std::monostate, Kinds...>>) {
    Control found;
    const auto tryKind = [&]<class Kind>(Kind*) {
        if (auto* control = qobject_cast<Kind*>(widget)) {
            found = control;
            return true;
        }
        return false;
    };
    (tryKind(static_cast<Kinds>(nullptr)) || ...);
    return found;
}
} // namespace

Control controlOf(QObject* widget) {
    if (widget == nullptr) {
        return {};
    }
    return firstKindOf(widget, std::type_identity<Control>{});
}

} // namespace tallivant::platform
