/*
 * Builds the Basic authorization header from the credentials of the ServerConnection that is
 * current at the time of the call, keeping no copy of its own.
 */
#include "game/server/network/BasicAuthorize.h"

#include <cstdint>
#include <span>

#include "game/server/network/ServerSettings.h"
#include "platform/lang/Base64.h"

namespace Selvora::VxModule::Network {

std::string BasicAuthorize::UserName() {
    const auto* connection = ServerConnection::Current();
    return connection ? connection->Settings().UserName : std::string();
}

std::string BasicAuthorize::Password() {
    const auto* connection = ServerConnection::Current();
    return connection ? connection->Settings().Password : std::string();
}

BasicAuthorize::HeaderDictionary BasicAuthorize::Headers() {
    const std::string pair = UserName() + ":" + Password();
    // Base64 works on bytes, not characters; the span only borrows from pair, which must stay
    // alive through the encoding.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(pair.data()), pair.size());
    return {{"Authorization", "Basic " + lang::Base64::Encode(bytes)}};
}

}  // namespace Selvora::VxModule::Network
