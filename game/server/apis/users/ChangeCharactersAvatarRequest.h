/*
 * Assigns a costume to a character by adding both ids to the fields of the base class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The costume a character wears: "avatar_id" before "character_id", not the order of the arguments.
class ChangeCharactersAvatarRequest : public ApiRequestBase {
public:
    // Both ids are 32-bit integers, so swapped arguments still compile.
    ChangeCharactersAvatarRequest(const ApiRequestBase& requestBase, std::int32_t characterId,
                                  std::int32_t avatarId)
        : ApiRequestBase(requestBase), characterId_(characterId), avatarId_(avatarId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // Each value is paired with its key by name: characterId 3 and avatarId 12 give
        // "avatar_id" = "12", then "character_id" = "3".
        fields.emplace_back("avatar_id", std::to_string(avatarId_));
        fields.emplace_back("character_id", std::to_string(characterId_));
        return fields;
    }
    std::string SendPath() const override { return "api/user_characters/avatar"; }

private:
    std::int32_t characterId_;
    std::int32_t avatarId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
