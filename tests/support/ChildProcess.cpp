/*
 * Forks a child that runs a body with the write end of a pipe, while the parent keeps the read end
 * to collect what the child reports. The child leaves with _exit(0), so none of the test process's
 * destructors run in it. Finish reads until end of file or the deadline, then reaps the child.
 * Kill and the destructor end and reap whatever still runs.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <exception>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tallivant::test_support {

ChildProcess::ChildProcess(const std::function<void(int reportFd)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    reportFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
    Kill();
}

void ChildProcess::Report(int reportFd, const std::string& text) {
    // Loops because write may take only part of the text; an error or a zero return ends the
    // report quietly.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(reportFd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string ChildProcess::Read(std::size_t size) {
    std::string received(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(reportFd_, received.data() + got, size - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    received.resize(got);
    return received;
}

ChildOutcome ChildProcess::Finish(std::chrono::milliseconds allowed) {
    ChildOutcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd poller{reportFd_, POLLIN, 0};
        // The time left is recomputed on each turn. A poll that times out, or a deadline already
        // passed, kills the child.
        if (left.count() <= 0 || ::poll(&poller, 1, static_cast<int>(left.count())) == 0) {
            ::kill(pid_, SIGKILL);
            outcome.timedOut = true;
            break;
        }
        const ssize_t n = ::read(reportFd_, buffer, sizeof buffer);
        // End of file comes once the child's write end is closed.
        if (n <= 0) {
            break;
        }
        outcome.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(reportFd_);
    reportFd_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // True only for a normal exit with status 0; a killed or failing child gives false.
    outcome.exited = !outcome.timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

void ChildProcess::Kill() {
    if (reportFd_ >= 0) {
        ::close(reportFd_);
        reportFd_ = -1;
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}

ChildOutcome RunInChild(const std::function<std::string()>& body,
                        std::chrono::milliseconds allowed) {
    // Exceptions become text inside the child, so the test reads their message instead of getting
    // an empty output.
    ChildProcess child([&](int reportFd) {
        std::string output;
        try {
            output = body();
        } catch (const std::exception& error) {
            output = std::string("exception: ") + error.what();
        }
        ChildProcess::Report(reportFd, output);
    });
    return child.Finish(allowed);
}

// GCC defines __SANITIZE_ADDRESS__. Clang answers through __has_feature, which is tested in a
// nested #if so that compilers without it never parse the call.
bool AddressSanitizerActive() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace tallivant::test_support
