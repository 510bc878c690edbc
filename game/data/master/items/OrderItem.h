#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One order the player can give a character in the club; it is offered in the chapters of Releases.
class OrderItem {
public:
    explicit OrderItem(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    OrderItem(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Name() const { return name_.Get(); }
    const std::optional<std::string>& IconName() const { return iconName_.Get(); }
    std::int32_t Value() const { return value_; }
    std::int32_t UpPoint() const { return upPoint_; }
    // The chapters of the comma list "Releases"; pieces that are not numbers are left out. Absent
    // when the row failed at or before that key.
    const std::optional<std::vector<std::int32_t>>& Releases() const { return releases_; }
    const std::optional<std::string>& ImageName() const { return imageName_.Get(); }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    MasterText name_;
    MasterText iconName_;
    std::int32_t value_ = 0;
    std::int32_t upPoint_ = 0;
    std::optional<std::vector<std::int32_t>> releases_;
    MasterText imageName_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
