#pragma once

#include "core/Namespaces.h"

#include <string>

namespace tallivant::platform {

// Opens web addresses in the user's default browser.
class Browser {
public:
    // An address without a scheme ("www.example.com") is read the way a
    // browser's address bar reads it. A failure to open is ignored: the user
    // simply sees no browser.
    static void Open(const std::u16string& address);
};

} // namespace tallivant::platform
