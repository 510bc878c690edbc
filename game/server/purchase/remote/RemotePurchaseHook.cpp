/*
 * Fills the purchase configuration from the template's values. This must happen before the
 * manager's Hooked, which builds the router from the result.
 */
#include "game/server/purchase/remote/RemotePurchaseHook.h"

#include <memory>

#include "game/server/purchase/Purchase.h"
#include "game/server/purchase/remote/Analyzer.h"
#include "game/server/purchase/remote/RemoteSender.h"
#include "platform/engine/log/Debug.h"

namespace DravoExtarnal::Purchase::Remote {

void RemotePurchaseHook::Hook(lang::Object present, Dravo::Di::BaseManager& manager) {
    (void)manager;
    auto* config = present.As<Purchase::Config>();
    if (config == nullptr) {
        engine::Debug::LogError("RemotePurchaseHook: the hook was not handed the purchase configuration");
        return;
    }
    // The sender and the configuration are given the same Settings, so both follow one template.
    config->Argument.emplace(_developerPayloadForAndroid, std::make_shared<RemoteSender>(Settings),
                             std::make_shared<Analyzer>());
    config->Settings = Settings;
}

}  // namespace DravoExtarnal::Purchase::Remote
