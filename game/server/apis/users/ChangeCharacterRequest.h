/*
 * Tells the server which character the player has selected, by adding one id to the fields of the
 * base class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The selected character: the identity, then "character_id".
class ChangeCharacterRequest : public ApiRequestBase {
public:
    ChangeCharacterRequest(const ApiRequestBase& requestBase, std::int32_t characterId)
        : ApiRequestBase(requestBase), characterId_(characterId) {}

    PostDictionary GetPostDictionary() const override {
        // Taken by value, so the append below changes only this copy and repeated calls do not
        // pile up duplicate fields.
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("character_id", std::to_string(characterId_));
        return fields;
    }
    std::string SendPath() const override { return "api/users/change_chara"; }

private:
    std::int32_t characterId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
