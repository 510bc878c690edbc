/*
 * Wraps the callback-based video SDK as a network whose shows are streams. Each show has its own
 * subject, which the SDK's result callback ends with either a unit or an error.
 */
#include "game/server/ads/VideoRewardNetwork.h"

#include <memory>
#include <utility>

#include "game/server/ads/AdsExceptions.h"
#include "platform/ads/Ads.h"
#include "platform/rx/subjects/AsyncSubject.h"

namespace Common::Ads {

VideoRewardNetwork::VideoRewardNetwork(std::int32_t weight, std::string gameId)
    : Network(weight), gameId(std::move(gameId)) {
    // The parameter has been moved from by now, so the member of the same name must be read
    // through this.
    ads::VideoAds::Instance().Initialize(this->gameId);
}

bool VideoRewardNetwork::IsReady() { return ads::VideoAds::Instance().IsReady(); }

rx::Observable<rx::Unit> VideoRewardNetwork::ShowRewardVideoAsObservable(const std::string& placement) {
    // Remembers its end for a subscriber that comes after it.
    auto subject = std::make_shared<rx::AsyncSubject<rx::Unit>>();
    if (!ads::VideoAds::Instance().IsReady()) {
        subject->OnError(std::make_exception_ptr(NotReadyException()));
        return subject->AsObservable();
    }
    // The callback shares ownership of the subject, keeping it alive until the SDK reports, even
    // after this method has returned.
    ads::VideoAds::Instance().Show(placement, [subject](ads::ShowResult result) {
        switch (result) {
            case ads::ShowResult::Finished:
                // An AsyncSubject holds back its last value until completion, so subscribers
                // receive the unit only through the OnCompleted that follows.
                subject->OnNext(rx::Unit{});
                subject->OnCompleted();
                return;
            case ads::ShowResult::Skipped: subject->OnError(std::make_exception_ptr(CancelException())); return;
            case ads::ShowResult::Failed: subject->OnError(std::make_exception_ptr(FailureException())); return;
        }
    });
    return subject->AsObservable();
}

}  // namespace Common::Ads
