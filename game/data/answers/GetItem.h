#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One item received for a cleared puzzle stage or a finished work (snake-case keys).
class GetItem {
public:
    explicit GetItem(Dravo::Json::JsonNode& node);

    std::int32_t ItemID() const { return itemID_; }
    std::int32_t Value() const { return value_; }
    // The staff member the item went to.
    std::int32_t StaffID() const { return staffID_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t itemID_ = 0;
    std::int32_t value_ = 0;
    std::int32_t staffID_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
