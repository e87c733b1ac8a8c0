#pragma once

#include "core/Namespaces.h"

#include <string>

class QWidget;

namespace tallivant::common {

// What an Export... button writes and how the file dialog offers it.
struct ExportRequest {
    std::u16string caption;
    std::u16string suggestedName;
    std::string bytes;
    // Every export so far is a CSV table.
    std::u16string filter = u"CSV files (*.csv)";
};

// Asks where to write, then writes the bytes the way the logs are saved: the
// old file stays whole until the new one is complete. A new file gets the
// user's usual permissions (0666 less the umask), not the logs' owner-only
// ones; a rewritten file keeps its own. A failure is shown in the program's
// box. True when the file was written. When the data folder is protected with
// a passphrase, the dialog's caption says that the exported file is not.
bool ExportFile(QWidget* parent, const ExportRequest& request);

// The writing half of ExportFile, for a caller that makes the bytes only once
// it knows the chosen name (an image whose format follows the extension).
bool WriteExportFile(QWidget* parent, const std::u16string& path, const std::string& bytes);

} // namespace tallivant::common
