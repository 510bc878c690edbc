#pragma once

#include "tools/standin/Options.h"

namespace qx::testing {

// The options with the build's sample documents as the server's master and its players' world.
qx::standin::Options WithSampleWorld(qx::standin::Options options);

}  // namespace qx::testing
