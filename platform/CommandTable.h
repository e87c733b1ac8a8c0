#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"

#include <functional>
#include <map>
#include <utility>

class QObject;
class QWidget;

namespace tallivant::platform {

// What a dialog does when a control reports something: handlers bound to
// commands (control id, notification). A command nobody bound does nothing.
class CommandTable {
public:
    using Handler = std::function<void(int argument)>;

    // Binds the command to the handler, replacing what it was bound to.
    void bind(int id, Notification code, Handler handler);
    // Runs the handler bound to the command, if any.
    void send(int id, Notification code, int argument) const;

    // What the control reports from now on arrives here as commands of the id,
    // as long as context lives.
    void listenTo(QWidget* control, int id, QObject* context);

private:
    std::map<std::pair<int, Notification>, Handler> commands_;
};

} // namespace tallivant::platform
