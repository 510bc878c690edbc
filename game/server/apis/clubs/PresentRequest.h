/*
 * Builds the fields and path of a present given in the club.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// A present: "item_id", "avatar_id", "character_id", each only when above 0.
class PresentRequest : public ApiRequestBase {
public:
    // Three IDs of the same type in a row, so the compiler does not notice a wrong order.
    PresentRequest(const ApiRequestBase& requestBase, std::int32_t itemId, std::int32_t avatarId,
                   std::int32_t characterId)
        : ApiRequestBase(requestBase), itemId_(itemId), avatarId_(avatarId), characterId_(characterId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // The three tests are independent: item 7, avatar 0 and character 2 add "item_id" 7 and
        // "character_id" 2. With all three at 0 only the identity is sent.
        if (itemId_ > 0) fields.emplace_back("item_id", std::to_string(itemId_));
        if (avatarId_ > 0) fields.emplace_back("avatar_id", std::to_string(avatarId_));
        if (characterId_ > 0) fields.emplace_back("character_id", std::to_string(characterId_));
        return fields;
    }
    std::string SendPath() const override { return "api/clubs/present"; }

private:
    std::int32_t itemId_;
    std::int32_t avatarId_;
    std::int32_t characterId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
