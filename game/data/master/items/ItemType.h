#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One item type; the game finds types by Name (AppSettings::ItemTypeName).
class ItemType {
public:
    explicit ItemType(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Name() const { return name_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> name_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
