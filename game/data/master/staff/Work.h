#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One timed work that staff members are sent to.
class Work {
public:
    explicit Work(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Work(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Name() const { return name_.Get(); }
    std::int32_t StaffTypeID() const { return staffTypeID_; }
    std::int32_t Minute() const { return minute_; }
    std::int32_t Compensation() const { return compensation_; }
    std::int32_t MaxRelease() const { return maxRelease_; }
    std::int32_t ReleaseMoney() const { return releaseMoney_; }
    std::int32_t ExpansionDia() const { return expansionDia_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    MasterText name_;
    std::int32_t staffTypeID_ = 0;
    std::int32_t minute_ = 0;
    std::int32_t compensation_ = 0;
    std::int32_t maxRelease_ = 0;
    std::int32_t releaseMoney_ = 0;
    std::int32_t expansionDia_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
