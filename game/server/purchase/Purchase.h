#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/container/BaseManager.h"
#include "game/data/manager/Held.h"
#include "game/data/master/items/Dia.h"
#include "game/server/purchase/IRouter.h"
#include "game/server/purchase/PurchaseSettings.h"
#include "game/server/purchase/RouterArgument.h"
#include "platform/rx/observables/Observable.h"

namespace DravoExtarnal::Purchase {

namespace Remote {
class RemoteRouter;
}

// The store purchase manager, made on its first request. Its hook (RemotePurchaseHook, in a
// template of "Hook/Purchase") fills the configuration; once hooked it makes the router, which
// without the hook has no sender and no analyzer.
class Purchase : public Dravo::Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Purchase();
    ~Purchase() override;

    struct Config {
        std::optional<RouterArgument> Argument;
        PurchaseSettings Settings;
    };

    // Cold: each subscription initialises once with the store ids of the master's packs as
    // consumables, and delivers the router once and completes, or fails with
    // InitializeFailureException(Failure). After a success it answers at once, without the store.
    rx::Observable<std::shared_ptr<IRouter>> InitializeAsObservable();
    // The master's paid-currency packs, in master order.
    static Selvora::VxModule::Database::HeldRows<Selvora::VxModule::Database::Dia> ConsumableItems();

    const Config& Configuration() const;

protected:
    // The configuration, for the hooks to fill.
    lang::Object HookPresent() override;
    void Hooked() override;

private:
    lang::Object _config = lang::Object::Make(Config{});
    std::shared_ptr<Remote::RemoteRouter> _router;
};

}  // namespace DravoExtarnal::Purchase
