/*
 * Builds the fields and path for the purchase of one costume.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Avatars {

// A costume bought in the shop: "avatar_id" = the costume's Avatar ID.
class BuyRequest : public ApiRequestBase {
public:
    BuyRequest(const ApiRequestBase& requestBase, std::int32_t avatarId)
        : ApiRequestBase(requestBase), avatarId_(avatarId) {}

    // Starts from the base's fields and appends, so the identity comes first; avatarId 12 adds the
    // pair "avatar_id", "12". An ID of 0 or below is sent as it is.
    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("avatar_id", std::to_string(avatarId_));
        return fields;
    }
    std::string SendPath() const override { return "api/avatars/buy"; }

private:
    std::int32_t avatarId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Avatars
