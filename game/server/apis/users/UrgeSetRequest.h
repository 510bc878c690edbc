/*
 * Marks one character as the player's favourite by adding its id to the fields of the base class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The favourite character: the identity, then "character_id".
class UrgeSetRequest : public ApiRequestBase {
public:
    UrgeSetRequest(const ApiRequestBase& requestBase, std::int32_t characterId)
        : ApiRequestBase(requestBase), characterId_(characterId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // The same key that the selected-character request adds, so the path alone separates a
        // favourite from a selection.
        fields.emplace_back("character_id", std::to_string(characterId_));
        return fields;
    }
    std::string SendPath() const override { return "api/users/urage_set"; }

private:
    std::int32_t characterId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
