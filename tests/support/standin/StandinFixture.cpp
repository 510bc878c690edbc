/*
 * Keeps one running server for each test and lets a test swap it for one with other options.
 */
#include "tests/support/standin/StandinFixture.h"

#include "tests/support/standin/SampleWorld.h"

namespace qx::testing {

qx::standin::Options StandinFixture::DefaultOptions() { return WithSampleWorld({}); }

void StandinFixture::SetUp() { Restart(DefaultOptions()); }

void StandinFixture::TearDown() { server.reset(); }

void StandinFixture::Restart(qx::standin::Options options) {
    // Destroys the old server before the new one is built, so the two never run side by side.
    server.reset();
    server = std::make_unique<qx::standin::Server>(std::move(options));
    server->Start();
}

}  // namespace qx::testing
