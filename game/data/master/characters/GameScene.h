#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// A scene name per id.
class GameScene {
public:
    explicit GameScene(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    GameScene(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Scene() const { return scene_.Get(); }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    MasterText scene_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
