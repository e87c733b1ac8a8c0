#pragma once

#include "app/logic/CommandLine.h"
#include "core/Namespaces.h"

#include <QString>

namespace tallivant::app {

// The folder the logs are kept in. The pages open their files by name, so the
// chosen folder becomes the working folder before any page is created.
class DataFolder {
public:
    // Enters the folder the command line chose, making the program's folder in
    // the documents folder when it is missing. False, with a message for the
    // user, when the folder cannot be used.
    static bool enter(const CommandLine& line, QString& message);
};

} // namespace tallivant::app
