/*
 * Translates SDK event texts, matched by substring, into signals on the stream of the latest show.
 * The stream is told first and the next load is requested last.
 */
#include "game/server/ads/InterstitialRewardReceiver.h"

#include "game/server/ads/AdsExceptions.h"
#include "platform/engine/log/Debug.h"

namespace Common::Ads {

rx::Observable<rx::Unit> InterstitialRewardReceiver::StartObservable() {
    _stateSubject = std::make_unique<rx::Subject<rx::Unit>>();
    return _stateSubject->AsObservable();
}

void InterstitialRewardReceiver::OnAdEvent(const std::string& text) {
    engine::Debug::Log("InterstitialRewardReceiver: " + text);
    bool loadNext = false;
    if (text.find("LOADEDREWARDED") != std::string::npos) {
        if (_stateSubject) _stateSubject->OnNext(rx::Unit{});
    } else if (text.find("LOADREWARDEDFAILED") != std::string::npos) {
        if (_stateSubject) {
            // Taken out of the member before the error goes out, so a subscriber that starts a new
            // show from its error handler does not have its new stream cleared here.
            auto failed = std::move(_stateSubject);
            failed->OnError(std::make_exception_ptr(FailureException()));
        }
        loadNext = true;
    } else if (text.find("HIDDENREWARDED") != std::string::npos) {
        if (_stateSubject) _stateSubject->OnCompleted();
        loadNext = true;
    }
    if (loadNext && OnLoadNeeded) OnLoadNeeded();
}

}  // namespace Common::Ads
