#pragma once

#include "core/Namespaces.h"

namespace tallivant::platform {

// Start-up measurement: with TALLIVANT_QUIT_WHEN_SHOWN set in the environment,
// the program writes "shown" on its standard output as soon as its first
// window has been painted, then quits. Without it, nothing happens.
class ShownProbe {
public:
    // Call once, after the application object exists.
    static void installIfAsked();
};

} // namespace tallivant::platform
