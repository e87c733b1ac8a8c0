#pragma once

#include <chrono>
#include <functional>
#include <string>

// What a forked child reported.
struct ChildOutcome {
    bool timedOut = false; // killed after the time allowed
    bool exited = false;   // ended by returning from its body
    std::string output;    // what the body returned
};

// Runs body in a forked child process, to do what the test process itself
// must not: block, run out of memory, drop privileges, hold a lock of its own.
// The child ends after body returns, without running the test's destructors.
ChildOutcome RunInChild(const std::function<std::string()>& body,
                        std::chrono::milliseconds allowed = std::chrono::seconds(20));

// A child that runs body, reports "ready" and then waits until it is ended.
class WaitingChild {
public:
    explicit WaitingChild(const std::function<void()>& body);
    ~WaitingChild();
    WaitingChild(const WaitingChild&) = delete;
    WaitingChild& operator=(const WaitingChild&) = delete;

    // Ends the child with SIGKILL, as a crash would, and waits for it.
    void Kill();
    int Pid() const { return pid_; }

private:
    int pid_ = -1;
};

// Whether the tests run with the address sanitizer, under which limits on the
// address space cannot be set.
bool AddressSanitizerActive();
