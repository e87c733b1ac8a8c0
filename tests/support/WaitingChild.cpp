/*
 * Forks a child that runs body, writes the ready token to its report pipe and then pauses forever.
 * The constructor blocks until it reads that token back.
 */
#include "tests/support/WaitingChild.h"

#include <stdexcept>
#include <string>
#include <unistd.h>

namespace tallivant::test_support {

namespace {
const std::string kReady = "ready";
} // namespace

WaitingChild::WaitingChild(const std::function<void()>& body)
    : child_([&](int reportFd) {
          body();
          ChildProcess::Report(reportFd, kReady);
          for (;;) {
              ::pause();
          }
      }) {
    // Any other reply kills the child and throws, so a constructed WaitingChild has finished body.
    if (child_.Read(kReady.size()) != kReady) {
        child_.Kill();
        throw std::runtime_error("the child did not get ready");
    }
}

} // namespace tallivant::test_support
