#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// A puzzle enemy of the master tables (the battle's enemy actor is another type).
class Enemy {
public:
    explicit Enemy(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Enemy(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Name() const { return name_.Get(); }
    const std::optional<std::string>& ImageID() const { return imageID_.Get(); }
    std::int32_t DefaultHp() const { return defaultHp_; }
    std::int32_t DefaultPow() const { return defaultPow_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    MasterText name_;
    MasterText imageID_;
    std::int32_t defaultHp_ = 0;
    std::int32_t defaultPow_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
