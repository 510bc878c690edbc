#pragma once

#include <memory>
#include <string>

#include "platform/http/HttpTypes.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network {

// The implementer's settings of the game server. They come from the client's configuration
// (options, environment, a configuration file), never from the stored settings, and nothing
// here has a built-in value.
struct ServerSettings {
    // An https address; it may carry a path ("https://127.0.0.1:8443/game/").
    std::string BaseAddress;
    // The Basic credentials agreed with the server. Never logged, traced or shown.
    std::string UserName;
    std::string Password;
    // Trust anchors and time limits of the HTTP layer.
    http::ClientSettings Client;
};

// The settings and the HTTP client that Api binds when it starts. Installing one makes it
// current for its lifetime (the previous one comes back afterwards): the client's main installs
// the real one, each test its own.
class ServerConnection {
public:
    // lang::ArgumentException when the base address is not an https address, and
    // lang::ArgumentNullException without a client.
    ServerConnection(ServerSettings settings, std::shared_ptr<http::IHttpClient> client);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Null when none is installed.
    static const ServerConnection* Current();

    const ServerSettings& Settings() const { return settings_; }
    const std::shared_ptr<http::IHttpClient>& Client() const { return client_; }

private:
    ServerSettings settings_;
    std::shared_ptr<http::IHttpClient> client_;
    const ServerConnection* previous_;
};

}  // namespace Selvora::VxModule::Network
