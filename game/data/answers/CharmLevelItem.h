#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A charm-level reward row of the server's tables; no answer delivers it.
class CharmLevelItem {
public:
    explicit CharmLevelItem(Dravo::Json::JsonNode& node);

    std::int32_t ItemID() const { return itemID_; }
    std::int32_t Value() const { return value_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t itemID_ = 0;
    std::int32_t value_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
