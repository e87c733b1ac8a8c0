#pragma once

#include "core/FileSaveResult.h"
#include "core/Namespaces.h"

#include <functional>
#include <string>

class QWidget;

namespace tallivant::common {

// Tells the user what a save of one of the program's files said: its note in
// an information box, its failure in an error box, both under caption. True
// when the file was saved.
bool ShowSaveResult(QWidget* parent, const FileSaveResult& result, const std::u16string& caption);

// Before a window that keeps a file closes: while unsavedFile names a file
// whose latest change could not be saved, asks whether to try again (Yes:
// saveAgain), to close without the change (No) or to stay (Cancel). True when
// the window may close.
bool MayCloseUnsaved(QWidget* parent, const std::function<std::u16string()>& unsavedFile,
                     const std::function<bool()>& saveAgain);

} // namespace tallivant::common
