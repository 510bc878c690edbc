/*
 * Asks for the gacha line-up with the inherited fields as they are; the path is what tells it from
 * other identity-only requests.
 */
#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Gachas {

// The gacha line-up: the identity alone.
class GachaListRequest : public ApiRequestBase {
public:
    explicit GachaListRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/gachas/gacha_list"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Gachas
