#pragma once

#include "core/Namespaces.h"
#include "tests/support/ChildProcess.h"

#include <functional>

namespace tallivant::test_support {

// A child that runs body, reports that it is ready and then waits until it is
// ended: to hold a lock or a file while the test goes on.
class WaitingChild {
public:
    explicit WaitingChild(const std::function<void()>& body);

    // Ends the child with SIGKILL, as a crash would, and waits for it.
    void Kill() { child_.Kill(); }
    int Pid() const { return child_.Pid(); }

private:
    ChildProcess child_;
};

} // namespace tallivant::test_support
