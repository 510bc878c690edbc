/*
 * Holds the EnemyNum that belongs to one level, filled once by the constructor and read through
 * getters.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The tapping game at one player level.
class TapGame {
public:
    explicit TapGame(Dravo::Json::JsonNode& node);

    std::int32_t Level() const { return level_; }
    std::int32_t EnemyNum() const { return enemyNum_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t level_ = 0;
    std::int32_t enemyNum_ = 0;
    // Tells an EnemyNum of 0 in the table from one left at its default by a failed read.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
