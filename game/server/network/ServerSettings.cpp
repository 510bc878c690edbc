/*
 * Checks a server connection and installs it behind one global pointer. Connections nest like a
 * stack: each remembers the one before it and puts it back on destruction, so they must be
 * destroyed in reverse order of construction.
 */
#include "game/server/network/ServerSettings.h"

#include <utility>

#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network {

namespace {
const ServerConnection* g_current = nullptr;

bool IsHttps(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = address[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
    }
    return true;
}
}  // namespace

ServerConnection::ServerConnection(ServerSettings settings, std::shared_ptr<http::IHttpClient> client)
    : settings_(std::move(settings)), client_(std::move(client)), previous_(g_current) {
    if (!IsHttps(settings_.BaseAddress))
        throw lang::ArgumentException("the game server's base address must be an https address");
    if (!client_) throw lang::ArgumentNullException("client");
    // Set last: a constructor that throws runs no destructor, so an earlier assignment would leave
    // g_current pointing at a dead object.
    g_current = this;
}

ServerConnection::~ServerConnection() { g_current = previous_; }

const ServerConnection* ServerConnection::Current() { return g_current; }

}  // namespace Selvora::VxModule::Network
