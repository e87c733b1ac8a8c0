#pragma once

#include "core/Namespaces.h"
#include "core/PosixFileSystem.h"

namespace tallivant::test_support {

// The real file system with the syncs to disk left out, so that a measurement
// shows the program's own share of a save.
class UnsyncedFileSystem : public PosixFileSystem {
public:
    int Fsync(int) override { return 0; }
};

} // namespace tallivant::test_support
