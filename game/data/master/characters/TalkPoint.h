/*
 * Pairs a talk id with its character points, both filled from JSON at construction.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The points of one club talk.
class TalkPoint {
public:
    explicit TalkPoint(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterPoint() const { return characterPoint_; }
    // Tells a real 0 in CharacterPoint() from one left by a failed read.
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterPoint_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
