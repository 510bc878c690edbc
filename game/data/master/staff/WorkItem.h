/*
 * Links a work to an item and an amount through WorkID and ItemID; it holds ids only, not the rows
 * they name.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One item a work also yields.
class WorkItem {
public:
    explicit WorkItem(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t WorkID() const { return workID_; }
    std::int32_t ItemID() const { return itemID_; }
    std::int32_t Value() const { return value_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t workID_ = 0;
    std::int32_t itemID_ = 0;
    std::int32_t value_ = 0;
    // If ItemID failed, WorkID is already set while Value is 0, so a matching WorkID alone does
    // not prove a whole row.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
