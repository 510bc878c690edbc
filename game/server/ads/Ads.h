#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/BaseManager.h"
#include "game/server/ads/Network.h"
#include "platform/engine/objects/Handle.h"

namespace engine {
class GameObject;
}

namespace Common::Ads {

// The rewarded-ads manager: the video network (weight 51) and the interstitial network (weight
// 49), in this order, each show request picking one ready network by a weighted draw.
class Ads : public Dravo::Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Ads();
    ~Ads() override;

    static constexpr const char* EventReceiverName = "EventReceiver";

    // Before the first scene loads: makes the manager, so both SDKs start with the game.
    static void Initialize();

    // The picked network's show; none ready: NotReadyException at once, without a draw.
    rx::Observable<rx::Unit> ShowRewardVideoAsObservable(const std::string& placement);
    // The ready networks in list order, then a ticket drawn from 1 to the sum of their weights,
    // both included, with the engine's generator; null when none is ready.
    Network* LotteryNetwork();

    // The first ready network after whose weight the ticket r is used up (r <= 0); null when r
    // is above the sum of their weights.
    static Network* Pick(const std::vector<Network*>& ready, std::int32_t r);
    // A ticket from 1 to `sum`, both included.
    static std::int32_t DrawTicket(std::int32_t sum);

    const std::vector<std::unique_ptr<Network>>& Networks() const { return _networks; }

protected:
    void InstallBindings(Dravo::Di::ModuleInject& inject) override;

private:
    std::vector<std::unique_ptr<Network>> _networks;
    engine::Handle<engine::GameObject> _eventReceiver;
};

}  // namespace Common::Ads
