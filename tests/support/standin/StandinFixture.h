#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tools/standin/Server.h"

namespace qx::testing {

// A stand-in server per test, on an ephemeral port, with the build's sample documents: started
// in SetUp with `DefaultOptions()`, stopped in TearDown (its CA file and folder go with it).
class StandinFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Strict tokens, replay on, forms checked, a valid certificate, credentials generated.
    static qx::standin::Options DefaultOptions();
    // Stops the running server and starts a new one with `options` (a fresh world and tokens).
    void Restart(qx::standin::Options options);

    std::unique_ptr<qx::standin::Server> server;
};

}  // namespace qx::testing
