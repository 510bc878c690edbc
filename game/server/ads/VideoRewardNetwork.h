#pragma once

#include <string>

#include "game/server/ads/Network.h"

namespace Common::Ads {

// The rewarded-video SDK, initialised with its game id when made.
//   finished : --u|     skipped : --#(CancelException)     failed : --#(FailureException)
//   no ad ready when asked     : #(NotReadyException), at once
class VideoRewardNetwork final : public Network {
public:
    VideoRewardNetwork(std::int32_t weight, std::string gameId);

    bool IsReady() override;
    rx::Observable<rx::Unit> ShowRewardVideoAsObservable(const std::string& placement) override;

private:
    std::string gameId;
};

}  // namespace Common::Ads
