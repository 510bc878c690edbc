#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A scene name per id.
class GameScene {
public:
    explicit GameScene(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Scene() const { return scene_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> scene_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
