#pragma once

#include "core/Namespaces.h"

#include <chrono>
#include <functional>
#include <string>

namespace tallivant::test_support {

// What a forked child reported.
struct ChildOutcome {
    bool timedOut = false; // killed after the time allowed
    bool exited = false;   // ended by returning from its body
    std::string output;    // what the body reported
};

// A forked child process, to do what the test process itself must not: block,
// run out of memory, drop privileges, hold a lock of its own, be killed part-way.
// The child runs body with the descriptor of a pipe to the test, and ends when
// body returns, without running the test's destructors. A child still running
// when this goes is killed.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void(int reportFd)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads exactly size bytes of what the child reports, waiting as long as
    // it takes; fewer when the child closed its end first.
    std::string Read(std::size_t size);
    // Reads what the child reports until it ends, and waits for it; a child
    // still running after allowed is killed.
    ChildOutcome Finish(std::chrono::milliseconds allowed);
    // Ends the child with SIGKILL, as a crash would, and waits for it.
    void Kill();
    int Pid() const { return pid_; }

    // Writes all of text to the test; for the body.
    static void Report(int reportFd, const std::string& text);

private:
    int pid_ = -1;
    int reportFd_ = -1;
};

// Runs body in a child and gives what it returned (or the text of what it threw).
ChildOutcome RunInChild(const std::function<std::string()>& body,
                        std::chrono::milliseconds allowed = std::chrono::seconds(20));

// Whether the tests run with the address sanitizer, under which limits on the
// address space cannot be set.
bool AddressSanitizerActive();

} // namespace tallivant::test_support
