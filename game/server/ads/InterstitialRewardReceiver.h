#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/Ads.h"
#include "platform/engine/objects/Component.h"
#include "platform/rx/Unit.h"
#include "platform/rx/subjects/Subject.h"

namespace Common::Ads {

// Receives the incentivised-interstitial SDK's event texts on the "EventReceiver" object and
// drives the one stream it holds: the latest show's.
//   "LOADEDREWARDED"     : --u       (the ad earned its reward)
//   "LOADREWARDEDFAILED" : --#       FailureException; the stream is let go
//   "HIDDENREWARDED"     : --|       (without a value before it the caller grants nothing)
// Tested in this order; every text is logged; with no held stream, or after its end, a text
// changes nothing. A hidden ad and a failed load ask for the next load (OnLoadNeeded).
class InterstitialRewardReceiver : public engine::Component, public ads::InterstitialEventListener {
public:
    // Lets the previous stream go (its subscribers get nothing more) and holds a new one.
    rx::Observable<rx::Unit> StartObservable();
    void OnAdEvent(const std::string& text) override;

    std::function<void()> OnLoadNeeded;

private:
    std::unique_ptr<rx::Subject<rx::Unit>> _stateSubject;
};

}  // namespace Common::Ads
