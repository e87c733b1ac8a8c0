#pragma once

#include "core/Namespaces.h"

#include <optional>
#include <string>

class QWidget;

namespace tallivant::common {

// Asks which table to read (CSV files first; spreadsheets in some locales
// save theirs as text files) and reads it whole. A file that cannot be read,
// or one far larger than any log, is reported in the program's box. Nothing
// when the user cancelled or the file could not be read.
std::optional<std::string> ImportFile(QWidget* parent, const std::u16string& caption);

// Backs up the data folder before an import changes a log (core/FolderChanges);
// when that fails, says why and asks whether to import all the same. Whether
// to go on with the import.
bool BackedUpBeforeImport(QWidget* parent);

} // namespace tallivant::common
