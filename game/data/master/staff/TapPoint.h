/*
 * Pairs a charm level with its points; the constructor fills the row and the getters hand out
 * copies.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// Points of a tapped character at one charm level.
class TapPoint {
public:
    explicit TapPoint(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t CharmLevel() const { return charmLevel_; }
    std::int32_t Point() const { return point_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t charmLevel_ = 0;
    std::int32_t point_ = 0;
    // Check this before using a Point of 0, which a read that failed earlier in the row also
    // leaves behind.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
