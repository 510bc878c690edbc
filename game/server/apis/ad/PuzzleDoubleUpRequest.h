#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Ad {

// A puzzle result doubled after a watched video: the identity alone.
class PuzzleDoubleUpRequest : public ApiRequestBase {
public:
    explicit PuzzleDoubleUpRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/puzzle_games/ad_comp"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Ad
