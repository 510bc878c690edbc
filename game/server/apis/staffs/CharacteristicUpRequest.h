/*
 * Builds the form fields for raising a staff member's characteristic with an item. The base class
 * supplies the identity fields and this class appends its two ids as decimal text, so the object
 * is complete once constructed.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Staffs {

// A characteristic raised with an item: "staff_id", then "item_id".
class CharacteristicUpRequest : public ApiRequestBase {
public:
    CharacteristicUpRequest(const ApiRequestBase& requestBase, std::int32_t staffId, std::int32_t itemId)
        : ApiRequestBase(requestBase), staffId_(staffId), itemId_(itemId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("staff_id", std::to_string(staffId_));
        fields.emplace_back("item_id", std::to_string(itemId_));
        return fields;
    }
    // Ends in use_item like the player's own item call, but sits under api/staffs; the group
    // segment is what tells the two apart.
    std::string SendPath() const override { return "api/staffs/use_item"; }

private:
    std::int32_t staffId_;
    std::int32_t itemId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Staffs
