/*
 * Turns the hook's configuration into a router and prepares the store with the master's packs. The
 * hook writes into the object from HookPresent, then Hooked builds the router from it, so an
 * initialisation subscribed before Hooked ends with a NullReferenceException. Each subscription
 * collects the store ids and follows the router's state until it succeeds or fails.
 */
#include "game/server/purchase/Purchase.h"

#include <utility>

#include "game/data/facade/NuvelaData.h"
#include "game/server/purchase/InitializeFailureException.h"
#include "game/server/purchase/remote/RemoteRouter.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Throw.h"

namespace DravoExtarnal::Purchase {

namespace Db = Selvora::VxModule::Database;

const Purchase::Config& Purchase::Configuration() const { return *_config.As<Config>(); }

lang::Object Purchase::HookPresent() { return _config; }

void Purchase::Hooked() {
    BaseManager::Hooked();
    const Config& config = Configuration();
    // Without a hook the argument is empty, and the router gets an empty payload and null sender
    // and analyzer.
    _router = std::make_shared<Remote::RemoteRouter>(config.Argument.value_or(RouterArgument({}, nullptr, nullptr)),
                                                     config.Settings.UseSimulatedStore);
}

Db::HeldRows<Db::Dia> Purchase::ConsumableItems() {
    return Db::HeldLookup::All(Selvora::Scripts::Utility::NuvelaData::MasterDataManager().Data(), &Db::MasterData::Dias,
                               [](const Db::Dia&) { return true; });
}

rx::Observable<std::shared_ptr<IRouter>> Purchase::InitializeAsObservable() {
    // Router and settings are copied into the lambda, so a later subscription does not reach back
    // into the manager.
    const std::shared_ptr<Remote::RemoteRouter> router = _router;
    const PurchaseSettings settings = Configuration().Settings;
    return rx::Create<std::shared_ptr<IRouter>>([router, settings](rx::Observer<std::shared_ptr<IRouter>> observer) {
        if (!router) {
            observer.OnError(std::make_exception_ptr(lang::NullReferenceException("Purchase: the router is not made")));
            return rx::Disposable::Empty();
        }
        std::vector<std::string> ids;
        for (const auto& pack : ConsumableItems()) {
            // A pack without an identifier cannot be sold and is left out.
            if (pack->Identifier()) ids.push_back(settings.StoreProductId(*pack->Identifier()));
        }
        return router->InitializeAsObservable(ids, {}, {}).Subscribe([router, observer](InitializeState state) {
            switch (state) {
                case InitializeState::NotInitialization:
                // These stages are not an answer yet; the subscription goes on waiting.
                case InitializeState::Initializing: return;
                case InitializeState::Successful:
                    observer.OnNext(router);
                    observer.OnCompleted();
                    return;
                case InitializeState::Failure:
                    observer.OnError(std::make_exception_ptr(InitializeFailureException(InitializeState::Failure)));
                    return;
            }
            // Every named state returns above, so this is a value outside the enumeration.
            observer.OnError(std::make_exception_ptr(lang::ArgumentOutOfRangeException("state")));
        });
    });
}

Purchase::Purchase() = default;
Purchase::~Purchase() = default;

}  // namespace DravoExtarnal::Purchase
