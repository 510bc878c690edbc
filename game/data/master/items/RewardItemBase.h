#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The common reward row: Value of the item ItemID when ItemID is above 0, otherwise of the staff
// member StaffID when that is above 0. Derived rows read their own field in a second step, so a bad
// common field does not stop it; each failed step logs its own line.
class RewardItemBase {
public:
    std::int32_t ID() const { return id_; }
    std::int32_t ItemID() const { return itemID_; }
    std::int32_t StaffID() const { return staffID_; }
    std::int32_t Value() const { return value_; }
    // True when both the common part and the derived row's own field were read whole.
    bool IsReadCompleted() const { return readCompleted_; }

protected:
    // Reads the common part only; the derived row disposes the node when it is done with it.
    explicit RewardItemBase(const Dravo::Json::JsonNode& node);

    bool readCompleted_ = false;

private:
    std::int32_t id_ = 0;
    std::int32_t itemID_ = 0;
    std::int32_t staffID_ = 0;
    std::int32_t value_ = 0;
};

}  // namespace Selvora::VxModule::Database
