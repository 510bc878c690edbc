/*
 * Holds one mission row as read-only values. The constructor does the whole reading, so there is
 * no separate load step, and a caller checks the completion flag before using the rest.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A mission row of the server's tables; no answer delivers it.
class Mission {
public:
    explicit Mission(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    // Unset until the text is read; a failure at ID, the first key, leaves it so.
    const std::optional<std::string>& Title() const { return title_; }
    const std::optional<std::string>& Description() const { return description_; }
    std::int32_t MissionTypeID() const { return missionTypeID_; }
    std::int32_t AcquisitionNum() const { return acquisitionNum_; }
    // Read last, so a failure at an earlier key leaves it 0.
    std::int32_t GameSceneID() const { return gameSceneID_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> title_;
    std::optional<std::string> description_;
    std::int32_t missionTypeID_ = 0;
    std::int32_t acquisitionNum_ = 0;
    std::int32_t gameSceneID_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
