#pragma once

#include "core/Namespaces.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tallivant::platform {

// The desktop's dialogs for choosing a file to write or to read. Tests install
// a script that answers in place of the user.
class FileChooser {
public:
    struct Request {
        bool forSaving = true;
        std::u16string caption;
        // The name offered; saving offers it in the user's documents folder
        // (the home folder when there is none).
        std::u16string suggestedName;
        // As the dialog shows it: "CSV files (*.csv)".
        std::u16string filter;
    };
    // The chosen path, or nothing when the user cancelled.
    using Script = std::function<std::optional<std::u16string>(const Request&)>;

    static std::optional<std::u16string> choose(QWidget* parent, const Request& request);

    static void setScript(Script script);
    static void clearScript();
};

} // namespace tallivant::platform
