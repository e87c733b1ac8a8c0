#pragma once

#include "core/FileSaveResult.h"

#include <string>

class QWidget;

// Tells the user what a save of one of the program's files said: its note in
// an information box, its failure in an error box, both under caption. True
// when the file was saved.
bool ShowSaveResult(QWidget* parent, const FileSaveResult& result, const std::u16string& caption);
