#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/data/shared/PrefKey.h"
#include "game/server/network/ServerSettings.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/LogEntry.h"
#include "platform/http/CurlHttpClient.h"
#include "tests/support/standin/SampleWorld.h"
#include "tools/standin/Server.h"

namespace qx::testing {

// A stand-in server of a test's own, with the sample world, the client's connection to it over the
// real HTTP layer (trusting only the server's test CA), and the frame pump that runs engine frames
// while a post is in flight.
//
// Start it before the first call: the call groups and the API manager keep the connection they were
// made with. Stop (or destroy) it before the engine goes. While it runs its connection is the
// current one, over whichever was current at its start, so nested connections end in reverse order.
//
// Header-only, so that the stand-in library needs no client layer: only test programs that link
// the server layer include it.
class StandinLink {
public:
    struct Connection {
        std::chrono::milliseconds timeout = std::chrono::seconds(30);
        bool wrongPassword = false;
    };

    // `frame` runs one frame of the test's engine: the pump's step.
    explicit StandinLink(std::function<void()> frame) : frame_(std::move(frame)) {}
    ~StandinLink() { Stop(); }
    StandinLink(const StandinLink&) = delete;
    StandinLink& operator=(const StandinLink&) = delete;

    void Start(qx::standin::Options options, Connection connection) {
        Stop();
        server_ = std::make_unique<qx::standin::Server>(WithSampleWorld(std::move(options)));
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
    // The player's identity and current token stored on the device, as the title stores them after
    // a login; returns the player's uid.
    std::string StoreIdentity(std::int64_t id) {
        std::string uid;
        server_->WithWorld(
            [&](qx::standin::World& world) { uid = std::string(world.Find(id)->Profile().at("Uid").as_string()); });
        using Selvora::Scripts::Settings::PrefKey;
        engine::PlayerPrefs::SetInt(PrefKey::UserId, static_cast<int>(id));
        engine::PlayerPrefs::SetString(PrefKey::UserUid, uid);
        engine::PlayerPrefs::SetString(PrefKey::UserToken, server_->IssueTokenFor(id));
        return uid;
    }

    // The client's transfers that have not ended yet.
    std::size_t InFlight() const { return http_ ? http_->InFlight() : 0; }

    std::vector<qx::standin::LoggedRequest> LogAt(const std::string& path) const {
        std::vector<qx::standin::LoggedRequest> found;
        for (auto& entry : server_->RequestLog())
            if (entry.path == path) found.push_back(entry);
        return found;
    }
    // The last request the server logged at `path` (an empty one when none).
    qx::standin::LoggedRequest LastAt(const std::string& path) const {
        qx::standin::LoggedRequest last;
        for (auto& entry : server_->RequestLog())
            if (entry.path == path) last = entry;
        return last;
    }

    // One step of the pump: a frame on the virtual clock, then a millisecond of wall time for the
    // transfers, which take wall time.
    void Pump() {
        frame_();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Pumps until `done` holds or `limit` of wall time has passed, then runs `settle` frames more
    // for what the answer sets off.
    template <class Done>
    void Until(Done done, std::chrono::seconds limit = std::chrono::seconds(20), int settle = 0) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) Pump();
        for (int i = 0; i < settle; ++i) frame_();
    }
    // The calls at `path` the client has ended, by the one trace line each writes at its end.
    static std::size_t Ended(const std::vector<engine::LogEntry>& log, const std::string& path) {
        std::size_t ended = 0;
        for (const auto& entry : log)
            if (entry.Text.rfind("Api: " + path + ",", 0) == 0) ++ended;
        return ended;
    }

private:
    std::function<void()> frame_;
    std::unique_ptr<qx::standin::Server> server_;
    std::shared_ptr<http::CurlHttpClient> http_;
    std::unique_ptr<Selvora::VxModule::Network::ServerConnection> connection_;
};

}  // namespace qx::testing
