/*
 * Keeps one benefit row, four numbers and a description, set by the constructor and reached
 * through getters that change nothing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A membership benefit row of the server's tables; no answer delivers it.
class MembershipBenefit {
public:
    // Takes the node by non-const reference because it disposes it after reading.
    explicit MembershipBenefit(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t Level() const { return level_; }
    std::int32_t AcquisitionDia() const { return acquisitionDia_; }
    std::int32_t CharmPoint() const { return charmPoint_; }
    // A reference into this object: it must not be used after the object is gone.
    const std::optional<std::string>& Description() const { return description_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t level_ = 0;
    std::int32_t acquisitionDia_ = 0;
    std::int32_t charmPoint_ = 0;
    std::optional<std::string> description_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
