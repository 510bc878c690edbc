/*
 * Keeps one advertisement row, with its frequency rule as a pair of raw integers that callers must
 * interpret together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One kind of advertisement with its frequency rule.
class AdType {
public:
    explicit AdType(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t FrequencyType() const { return frequencyType_; }
    std::int32_t FrequencyValue() const { return frequencyValue_; }
    // Returns a reference into the row, so it must not be used after the row is gone; the optional
    // may be empty.
    const std::optional<std::string>& Name() const { return name_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t frequencyType_ = 0;
    std::int32_t frequencyValue_ = 0;
    std::optional<std::string> name_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
