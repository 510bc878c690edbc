#pragma once

#include <string>

#include "game/server/ads/Network.h"
#include "platform/engine/objects/Handle.h"

namespace engine {
class GameObject;
}

namespace Common::Ads {

class InterstitialRewardReceiver;

// The incentivised-interstitial SDK. Made with the receiver object: gives the SDK its key,
// initialises it, puts an InterstitialRewardReceiver on the object, names the object as the
// SDK's event listener and loads the first ad. A shown ad that has been hidden, and a load that
// failed, ask for the next one, so the network is ready again after its first ad.
class InterstitialRewardNetwork final : public Network {
public:
    InterstitialRewardNetwork(std::int32_t weight, engine::GameObject& receiverObject, const std::string& sdkKey);

    bool IsReady() override;
    void Load() override;
    // Ready: the SDK shows it and the receiver's new stream is returned; otherwise
    // NotReadyException at once.
    rx::Observable<rx::Unit> ShowRewardVideoAsObservable(const std::string& placement) override;

private:
    engine::Handle<InterstitialRewardReceiver> _receiver;
};

}  // namespace Common::Ads
