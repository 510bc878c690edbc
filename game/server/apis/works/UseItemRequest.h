/*
 * Describes the request that applies an item to one staff member, adding that member's number to
 * the inherited form fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Works {

// A time-saving item used on a working staff member: "staff_id".
class UseItemRequest : public ApiRequestBase {
public:
    UseItemRequest(const ApiRequestBase& requestBase, std::int32_t staffId)
        : ApiRequestBase(requestBase), staffId_(staffId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // Form values are text, so the number is written in decimal: staff 12 gives "staff_id" =
        // "12", after the inherited fields.
        fields.emplace_back("staff_id", std::to_string(staffId_));
        return fields;
    }
    std::string SendPath() const override { return "api/works/use_item"; }

private:
    std::int32_t staffId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Works
