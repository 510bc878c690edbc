/*
 * Fills in the two document paths from build macros and leaves the other options as passed.
 */
#include "tests/support/standin/SampleWorld.h"

namespace qx::testing {

qx::standin::Options WithSampleWorld(qx::standin::Options options) {
    options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
    options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
    return options;
}

}  // namespace qx::testing
