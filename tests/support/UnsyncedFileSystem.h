#pragma once

#include "core/PosixFileSystem.h"

// The real file system with the syncs to disk left out, so that a measurement
// shows the program's own share of a save.
class UnsyncedFileSystem : public PosixFileSystem {
public:
    int Fsync(int) override { return 0; }
};
