#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The draw of the visit's question: the identity alone.
class GetQuestionRequest : public ApiRequestBase {
public:
    explicit GetQuestionRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/clubs/get_qa"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
