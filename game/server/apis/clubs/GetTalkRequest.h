#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The draw of the visit's talk choices: the identity alone.
class GetTalkRequest : public ApiRequestBase {
public:
    explicit GetTalkRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/clubs/get_talk"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
