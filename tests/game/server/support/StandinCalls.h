#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/server/apis/Api.h"
#include "game/server/network/ServerSettings.h"
#include "platform/http/CurlHttpClient.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"
#include "tools/standin/Server.h"

namespace qx::testing {

struct StandinConnection {
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    bool wrongPassword = false;
};

// The client's connection to a running stand-in for as long as it is held: the server's address
// and credentials over the real HTTP layer, trusting only the server's test CA.
inline std::unique_ptr<Selvora::VxModule::Network::ServerConnection> ConnectTo(const qx::standin::Server& server,
                                                                               StandinConnection connection = {}) {
    Selvora::VxModule::Network::ServerSettings settings;
    settings.BaseAddress = server.BaseUrl();
    settings.UserName = server.User();
    settings.Password = connection.wrongPassword ? server.Password() + "x" : server.Password();
    settings.Client.CaFile = server.CaFile();
    settings.Client.ConnectTimeout = std::chrono::seconds(5);
    settings.Client.Timeout = connection.timeout;
    return std::make_unique<Selvora::VxModule::Network::ServerConnection>(
        settings, std::make_shared<http::CurlHttpClient>(settings.Client));
}

// The client's real HTTP layer over TLS against a stand-in server of the test's own, with the
// sample world, trusting only the server's test CA. Frames run on the virtual clock while the
// transfers take wall time, so Until() sleeps a millisecond between frames. Start the server once
// per test, before the first call: the call groups keep the address they were made with.
class StandinCallsTest : public DialogTest {
protected:
    static constexpr const char* Loading = "LoadingScreen";
    static constexpr const char* Confirm = "ConfirmScreen";

    using Connection = StandinConnection;

    void StartServer(qx::standin::Options options, Connection connection) {
        connection_.reset();
        server_.reset();
        options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
        options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
        server_ = std::make_unique<qx::standin::Server>(std::move(options));
        server_->Start();
        connection_ = ConnectTo(*server_, connection);
    }
    void StartServer(qx::standin::Options options) { StartServer(std::move(options), Connection{}); }
    void TearDown() override {
        DialogTest::TearDown();
        connection_.reset();
        server_.reset();
    }

    qx::standin::Server& Server() { return *server_; }
    Selvora::VxModule::Network::Apis::ProvidedApi& Provided() {
        return Dravo::Di::DiExtends::GetManager<Selvora::VxModule::Network::Apis::Api>(*this).Provided();
    }

    template <class Done>
    void Until(Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames(5);
    }

    // Open screens of the modal windows with this name.
    int Screens(const std::string& name) {
        int count = 0;
        for (auto* window : ModalWindows())
            for (const auto& screen : ScreensIn(*window))
                if (screen == name) ++count;
        return count;
    }

    std::vector<qx::standin::LoggedRequest> LogAt(const std::string& path) {
        std::vector<qx::standin::LoggedRequest> found;
        for (auto& entry : Server().RequestLog())
            if (entry.path == path) found.push_back(entry);
        return found;
    }

private:
    std::unique_ptr<qx::standin::Server> server_;
    std::unique_ptr<Selvora::VxModule::Network::ServerConnection> connection_;
};

}  // namespace qx::testing
