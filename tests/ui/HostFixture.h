#pragma once

#include "core/Namespaces.h"
#include "tests/support/ProgramFixture.h"

#include <ostream>

// Pages print by their number in test messages; beside Page, where the test
// framework looks for it.
namespace tallivant::common {
std::ostream& operator<<(std::ostream& out, Page page);
} // namespace tallivant::common

namespace tallivant::ui {

// The program showing its menu. Every message box is recorded and answered
// with OK instead of being shown.
class HostFixture : public ProgramFixture {
protected:
    void SetUp() override;

    template <class T> T& pageAs(Page page) { return static_cast<T&>(host().page(page)); }
    // Presses a key on the widget that has the focus inside the host.
    void pressKey(Qt::Key key);
};

} // namespace tallivant::ui
