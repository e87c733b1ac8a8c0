#pragma once

#include "core/Namespaces.h"

#include <QString>

namespace tallivant::platform {

// Folders of the user's own that the program offers or keeps files in.
class UserFolders {
public:
    // The documents folder, made when it is missing as the desktop's own
    // user-folder tools would; the home folder when it cannot be made or
    // written to.
    static QString documents();
};

} // namespace tallivant::platform
