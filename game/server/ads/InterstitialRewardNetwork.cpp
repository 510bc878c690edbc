/*
 * Connects the shared interstitial SDK object to the network interface. Loading and showing go
 * straight to the SDK, while results come back as event texts to the receiver component, whose
 * stream is what a show returns.
 */
#include "game/server/ads/InterstitialRewardNetwork.h"

#include "game/server/ads/AdsExceptions.h"
#include "game/server/ads/InterstitialRewardReceiver.h"
#include "platform/ads/Ads.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/Throw.h"

namespace Common::Ads {

InterstitialRewardNetwork::InterstitialRewardNetwork(std::int32_t weight, engine::GameObject& receiverObject,
                                                     const std::string& sdkKey)
    : Network(weight) {
    auto& sdk = ads::InterstitialAds::Instance();
    sdk.SetSdkKey(sdkKey);
    sdk.Initialize();
    if (auto* receiver = receiverObject.AddComponent<InterstitialRewardReceiver>()) {
        // Goes through the SDK instance and captures nothing, so the callback does not depend on
        // this network's lifetime.
        receiver->OnLoadNeeded = [] { ads::InterstitialAds::Instance().LoadIncentivizedInterstitial(); };
        _receiver = engine::Handle<InterstitialRewardReceiver>(receiver);
    }
    // The SDK is given the listener by object name; the component is already in place before the
    // first load can report anything.
    sdk.SetEventListener(receiverObject.name());
    Load();
}

bool InterstitialRewardNetwork::IsReady() { return ads::InterstitialAds::Instance().IsIncentivizedInterstitialReady(); }

void InterstitialRewardNetwork::Load() { ads::InterstitialAds::Instance().LoadIncentivizedInterstitial(); }

rx::Observable<rx::Unit> InterstitialRewardNetwork::ShowRewardVideoAsObservable(const std::string& placement) {
    // An empty receiver handle counts as not ready, since no stream could carry the result.
    if (!IsReady() || _receiver.Get() == nullptr) return rx::Throw<rx::Unit>(NotReadyException());
    ads::InterstitialAds::Instance().ShowIncentivizedInterstitial(placement);
    return _receiver.Get()->StartObservable();
}

}  // namespace Common::Ads
