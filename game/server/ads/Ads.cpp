/*
 * Builds the two ad networks during binding and routes each show request to one of them by
 * lottery. LotteryNetwork collects the ready networks and their weight sum, DrawTicket draws
 * within that sum, and Pick turns the ticket into a network. Networks that are not ready add no
 * weight, so the others share the whole draw.
 */
#include "game/server/ads/Ads.h"

#include "framework/core/container/Container.h"
#include "game/server/ads/AdsExceptions.h"
#include "game/server/ads/AdsSettings.h"
#include "game/server/ads/InterstitialRewardNetwork.h"
#include "game/server/ads/VideoRewardNetwork.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/Throw.h"

namespace Common::Ads {

void Ads::Initialize() { (void)Dravo::Di::Container::BindToManager<Ads>(); }

void Ads::InstallBindings(Dravo::Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    // Made before the networks, because the interstitial one puts its receiver component on this
    // object.
    engine::GameObject& receiver = engine::GameObject::Create(EventReceiverName, &transform());
    _eventReceiver = engine::Handle<engine::GameObject>(receiver);
    const AdsSettings& settings = AdsSettings::Current();
    _networks.push_back(std::make_unique<VideoRewardNetwork>(51, settings.GameId));
    _networks.push_back(std::make_unique<InterstitialRewardNetwork>(49, receiver, settings.SdkKey));
}

// Range leaves out its upper bound for integers, hence sum + 1.
std::int32_t Ads::DrawTicket(std::int32_t sum) { return engine::Random::Current().Range(1, sum + 1); }

// With weights 51 and 49, ticket 51 leaves 0 and takes the first; ticket 52 leaves 1, then -48,
// and takes the second.
Network* Ads::Pick(const std::vector<Network*>& ready, std::int32_t r) {
    for (Network* network : ready) {
        r -= network->Weight();
        if (r <= 0) return network;
    }
    return nullptr;
}

Network* Ads::LotteryNetwork() {
    std::vector<Network*> ready;
    std::int32_t sum = 0;
    for (const auto& network : _networks) {
        if (network->IsReady()) {
            ready.push_back(network.get());
            sum += network->Weight();
        }
    }
    // Leaves before the draw, so the sum given to DrawTicket is not that of an empty list.
    if (ready.empty()) return nullptr;
    return Pick(ready, DrawTicket(sum));
}

rx::Observable<rx::Unit> Ads::ShowRewardVideoAsObservable(const std::string& placement) {
    Network* network = LotteryNetwork();
    if (network == nullptr) return rx::Throw<rx::Unit>(NotReadyException());
    return network->ShowRewardVideoAsObservable(placement);
}

Ads::Ads() = default;
Ads::~Ads() = default;

}  // namespace Common::Ads
