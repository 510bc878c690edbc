#include "tests/support/standin/StandinFixture.h"

namespace qx::testing {

qx::standin::Options StandinFixture::DefaultOptions() {
    qx::standin::Options options;
    options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
    options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
    return options;
}

void StandinFixture::SetUp() { Restart(DefaultOptions()); }

void StandinFixture::TearDown() { server.reset(); }

void StandinFixture::Restart(qx::standin::Options options) {
    server.reset();
    server = std::make_unique<qx::standin::Server>(std::move(options));
    server->Start();
}

}  // namespace qx::testing
