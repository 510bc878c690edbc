#include "content/services/Services.h"

#include "game/server/ads/Ads.h"
#include "game/server/purchase/remote/RemotePurchaseHook.h"
#include "game/server/push/PushMessaging.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InitializerPhase.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"

namespace Content::Services {

void Register(engine::Engine& engine) {
    engine.Resources().RegisterTemplate("Hook/Purchase/RemotePurchase", [](engine::GameObject& root) {
        auto* hook = root.AddComponent<DravoExtarnal::Purchase::Remote::RemotePurchaseHook>();
        if (hook == nullptr) return;
        // Placeholders: a build sets its own payload and identifiers here. The simulated store
        // stays off, so the headless client sells nothing it could not credit.
        hook->_developerPayloadForAndroid = "developer-payload";
        hook->Settings.BaseIdentifier = "club";
        hook->Settings.AndroidIdentifier = "club.an";
        hook->Settings.UseSimulatedStore = false;
    });
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &Common::Ads::Ads::Initialize);
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &Common::Push::PushMessaging::Initialize);
}

}  // namespace Content::Services
