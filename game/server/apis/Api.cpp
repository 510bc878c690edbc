/*
 * Builds the call groups while the manager is being bound and lends them out by reference.
 * Provided throws until InstallBindings has succeeded.
 */
#include "game/server/apis/Api.h"

#include "game/server/network/BasicAuthorize.h"
#include "game/server/network/ServerSettings.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis {

ProvidedApi& Api::Provided() const {
    if (!provided_) throw lang::NullReferenceException("Api: the call groups are not built");
    return *provided_;
}

void Api::InstallBindings(Dravo::Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    const ServerConnection* connection = ServerConnection::Current();
    // Checked before anything is built, so a missing connection leaves provided_ empty.
    if (connection == nullptr)
        throw lang::InvalidOperationException("Api: no game server is configured (ServerConnection)");
    // The dictionary is const and shared, so headers that change later do not reach groups already
    // built.
    auto header = std::make_shared<const BasicAuthorize::HeaderDictionary>(BasicAuthorize::Headers());
    provided_ = std::make_unique<ProvidedApi>(std::move(header), connection->Settings().BaseAddress,
                                              connection->Client());
}

Api::Api() = default;
Api::~Api() = default;

}  // namespace Selvora::VxModule::Network::Apis
