/*
 * Builds the fields and path of a club order, in which the character is optional and the order ID
 * is not.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// An order: "character_id" only when above 0, then "order_id".
class OrderRequest : public ApiRequestBase {
public:
    // Order ID first, character ID second: both are std::int32_t, so swapped arguments compile
    // unnoticed.
    OrderRequest(const ApiRequestBase& requestBase, std::int32_t orderId, std::int32_t characterId)
        : ApiRequestBase(requestBase), orderId_(orderId), characterId_(characterId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // Order 5 with character 0 adds only "order_id" 5; with character 3, "character_id" 3 goes
        // in before it.
        if (characterId_ > 0) fields.emplace_back("character_id", std::to_string(characterId_));
        fields.emplace_back("order_id", std::to_string(orderId_));
        return fields;
    }
    std::string SendPath() const override { return "api/clubs/order"; }

private:
    std::int32_t orderId_;
    std::int32_t characterId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
