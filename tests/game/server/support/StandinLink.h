#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/server/network/ServerSettings.h"
#include "platform/http/CurlHttpClient.h"
#include "tools/standin/Server.h"

namespace qx::testing {

// A stand-in server of a test's own, with the sample world, and the client's connection to it over
// the real HTTP layer, trusting only the server's test CA. Start it before the first call: the
// call groups keep the address they were made with. Stop (or destroy) it before the engine goes.
class StandinLink {
public:
    struct Connection {
        std::chrono::milliseconds timeout = std::chrono::seconds(30);
        bool wrongPassword = false;
    };

    void Start(qx::standin::Options options, Connection connection) {
        Stop();
        options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
        options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
        server_ = std::make_unique<qx::standin::Server>(std::move(options));
        server_->Start();
        Selvora::VxModule::Network::ServerSettings settings;
        settings.BaseAddress = server_->BaseUrl();
        settings.UserName = server_->User();
        settings.Password = connection.wrongPassword ? server_->Password() + "x" : server_->Password();
        settings.Client.CaFile = server_->CaFile();
        settings.Client.ConnectTimeout = std::chrono::seconds(5);
        settings.Client.Timeout = connection.timeout;
        http_ = std::make_shared<http::CurlHttpClient>(settings.Client);
        connection_ = std::make_unique<Selvora::VxModule::Network::ServerConnection>(settings, http_);
    }
    void Start(qx::standin::Options options) { Start(std::move(options), Connection{}); }
    void Stop() {
        connection_.reset();
        http_.reset();
        server_.reset();
    }

    qx::standin::Server& Server() { return *server_; }
    // The client's transfers that have not ended yet.
    std::size_t InFlight() const { return http_ ? http_->InFlight() : 0; }

    std::vector<qx::standin::LoggedRequest> LogAt(const std::string& path) const {
        std::vector<qx::standin::LoggedRequest> found;
        for (auto& entry : server_->RequestLog())
            if (entry.path == path) found.push_back(entry);
        return found;
    }

private:
    std::unique_ptr<qx::standin::Server> server_;
    std::shared_ptr<http::CurlHttpClient> http_;
    std::unique_ptr<Selvora::VxModule::Network::ServerConnection> connection_;
};

}  // namespace qx::testing
