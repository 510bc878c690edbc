#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Messages {

// The player's fixed messages: the identity alone.
class IndexRequest : public ApiRequestBase {
public:
    explicit IndexRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/messages/index"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Messages
