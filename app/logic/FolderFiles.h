#pragma once

#include "core/Namespaces.h"

#include <string>
#include <vector>

namespace tallivant::app {

// Every file the program keeps in its data folder under its own name: the two
// logs, the plan, the history of amounts owed, the disputes and the settings.
// What a passphrase protects, and what a session clears killed saves of.
std::vector<std::string> FolderFileNames();

} // namespace tallivant::app
