#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/network/ServerSettings.h"
#include "platform/http/ScriptedHttpClient.h"

namespace qx::testing {

// A scripted server: every post the client layer makes takes the next reply scripted on Client(),
// whatever its address under "https://game.test/root". Its connection is the current one for the
// object's life, over whichever was current before, so make it before what takes the connection
// (the API manager takes it when it is made) and let it go after the engine; nested connections
// end in the reverse order of their making.
//
// Header-only: only tests that link the server layer include it.
class ScriptedServer {
public:
    static constexpr const char* Base = "https://game.test/root";

    struct Account {
        std::string User = "agent";
        std::string Password = "pass";
    };

    ScriptedServer() : ScriptedServer(Account{}) {}
    explicit ScriptedServer(Account account) : client_(std::make_shared<http::ScriptedHttpClient>()) {
        Selvora::VxModule::Network::ServerSettings settings;
        settings.BaseAddress = Base;
        settings.UserName = std::move(account.User);
        settings.Password = std::move(account.Password);
        connection_ = std::make_unique<Selvora::VxModule::Network::ServerConnection>(settings, client_);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    http::ScriptedHttpClient& Client() { return *client_; }
    const http::ScriptedHttpClient& Client() const { return *client_; }

private:
    std::shared_ptr<http::ScriptedHttpClient> client_;
    std::unique_ptr<Selvora::VxModule::Network::ServerConnection> connection_;
};

}  // namespace qx::testing
