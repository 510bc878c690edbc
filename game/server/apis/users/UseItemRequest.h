/*
 * Spends a player's item by adding a value and the item's id to the fields of the base class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// Uses an item: "value" before "item_id", not the order of the arguments.
class UseItemRequest : public ApiRequestBase {
public:
    UseItemRequest(const ApiRequestBase& requestBase, std::int32_t itemId, std::int32_t value)
        : ApiRequestBase(requestBase), itemId_(itemId), value_(value) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // With itemId 5 and value 10 the appended fields are "value" = "10", then "item_id" = "5".
        fields.emplace_back("value", std::to_string(value_));
        fields.emplace_back("item_id", std::to_string(itemId_));
        return fields;
    }
    std::string SendPath() const override { return "api/users/use_item"; }

private:
    std::int32_t itemId_;
    std::int32_t value_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
