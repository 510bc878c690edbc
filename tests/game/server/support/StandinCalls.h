#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/server/apis/Api.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"
#include "tests/game/server/support/StandinLink.h"

namespace qx::testing {

// The client's real HTTP layer over TLS against a stand-in server of the test's own (StandinLink).
// Until() pumps the link's frames. Start the server once per test, before the first call: the
// call groups keep the address they were made with.
class StandinCallsTest : public DialogTest {
protected:
    static constexpr const char* Loading = "LoadingScreen";
    static constexpr const char* Confirm = "ConfirmScreen";

    using Connection = StandinLink::Connection;

    void StartServer(qx::standin::Options options, Connection connection) {
        link_.Start(std::move(options), connection);
    }
    void StartServer(qx::standin::Options options) { StartServer(std::move(options), Connection{}); }
    void TearDown() override {
        DialogTest::TearDown();
        link_.Stop();
    }

    qx::standin::Server& Server() { return link_.Server(); }
    StandinLink& Link() { return link_; }
    Selvora::VxModule::Network::Apis::ProvidedApi& Provided() {
        return Dravo::Di::DiExtends::GetManager<Selvora::VxModule::Network::Apis::Api>(*this).Provided();
    }

    template <class Done>
    void Until(Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        link_.Until(done, limit, 5);
    }

    // Open screens of the modal windows with this name.
    int Screens(const std::string& name) {
        int count = 0;
        for (auto* window : ModalWindows())
            for (const auto& screen : ScreensIn(*window))
                if (screen == name) ++count;
        return count;
    }

    std::vector<qx::standin::LoggedRequest> LogAt(const std::string& path) { return link_.LogAt(path); }
    qx::standin::LoggedRequest LastAt(const std::string& path) { return link_.LastAt(path); }

private:
    StandinLink link_{[this] { RunFrames(1); }};
};

}  // namespace qx::testing
