#pragma once

#include "core/Namespaces.h"

#include <QWidget>

#include <functional>
#include <string>

namespace tallivant::platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };

struct MessageRequest {
    std::u16string text;
    std::u16string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Every message box of the program goes through here, so that tests can answer
// them without a window: a script installed by a test receives each request and
// returns the button pressed (IDOK, IDCANCEL, IDYES or IDNO).
class MessageBoxes {
public:
    static constexpr int IDYES = 6;
    static constexpr int IDNO = 7;

    using Script = std::function<int(const MessageRequest&)>;

    // The application's own caption, used by the standard box.
    static const std::u16string& applicationName();

    // A box with the page's own caption.
    static int show(QWidget* parent, const MessageRequest& request);
    static int show(QWidget* parent, const std::u16string& text, const std::u16string& caption);
    // The standard box for errors that no page words itself (unreadable input,
    // a failing print step): the application's name as caption, the warning icon.
    static int framework(QWidget* parent, const std::u16string& text);

    static void setScript(Script script);
    static void clearScript();
};

} // namespace tallivant::platform
