/*
 * Declares a row of plain integers that is filled once by its constructor and then only read
 * through accessors.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// Experience from one charm level to the next.
class CharmLevel {
public:
    // The node is taken by non-const reference because the constructor disposes it.
    explicit CharmLevel(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t Level() const { return level_; }
    std::int32_t NextExp() const { return nextExp_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t level_ = 0;
    std::int32_t nextExp_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
