#pragma once

#include <memory>

#include "framework/core/container/BaseManager.h"
#include "game/server/apis/ProvidedApi.h"

namespace Selvora::VxModule::Network::Apis {

// The API manager: every caller reaches a call as GetManager<Api>().Provided().<group>.<call>.
// Its bindings take the current ServerConnection (lang::InvalidOperationException without one,
// so the manager is not made): the header dictionary from BasicAuthorize, read once, then the
// 18 groups with it, the base address and the HTTP layer.
class Api : public Dravo::Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Api();
    ~Api() override;

    ProvidedApi& Provided() const;

protected:
    void InstallBindings(Dravo::Di::ModuleInject& inject) override;

private:
    std::unique_ptr<ProvidedApi> provided_;
};

}  // namespace Selvora::VxModule::Network::Apis
