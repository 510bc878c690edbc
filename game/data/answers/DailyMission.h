#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A daily mission row of the server's tables; no answer delivers it.
class DailyMission {
public:
    explicit DailyMission(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Title() const { return title_; }
    std::int32_t AcquisitionPoint() const { return acquisitionPoint_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> title_;
    std::int32_t acquisitionPoint_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
