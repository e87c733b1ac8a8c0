#pragma once

// Each folder's code lives in a namespace of its own, so that names made in
// one folder never meet another folder's in a batched build. A folder sees
// the names of the layers below it, as docs/ARCHITECTURE.md draws them: a
// page folder sees common/ and below, and the folders whose windows it opens
// or whose data it reads; no other page folder's names.
namespace tallivant::core {}
namespace tallivant::platform {
using namespace core;
}
namespace tallivant::common {
using namespace platform;
}
namespace tallivant::calculators {
using namespace common;
}
namespace tallivant::monitor {
using namespace common;
}
namespace tallivant::disputes {
using namespace common;
}
namespace tallivant::info {
using namespace common;
}
namespace tallivant::privacy {
using namespace common;
}
namespace tallivant::plan {
using namespace common;
}
// Both read the plan's terms.
namespace tallivant::utilization {
using namespace plan;
}
namespace tallivant::progress {
using namespace plan;
}
// The creditor log opens the plan, utilization and progress windows.
namespace tallivant::creditors {
using namespace utilization;
using namespace progress;
} // namespace tallivant::creditors
namespace tallivant::app {
using namespace calculators;
using namespace monitor;
using namespace creditors;
using namespace disputes;
using namespace info;
using namespace privacy;
} // namespace tallivant::app
// What only the tests use sees the whole program.
namespace tallivant::test_support {
using namespace app;
}
namespace tallivant::ui {
using namespace test_support;
}
