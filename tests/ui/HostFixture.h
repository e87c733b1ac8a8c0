#pragma once

#include "tests/support/ProgramFixture.h"

#include <ostream>

// Pages print by their number in test messages.
std::ostream& operator<<(std::ostream& out, Page page);

// The program showing its menu. Every message box is recorded and answered
// with OK instead of being shown.
class HostFixture : public ProgramFixture {
protected:
    void SetUp() override;

    template <class T> T& pageAs(Page page) { return static_cast<T&>(host().page(page)); }
    // Presses a key on the widget that has the focus inside the host.
    void pressKey(Qt::Key key);
};
