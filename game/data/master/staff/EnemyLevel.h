/*
 * Holds the Hp and Pow of one level, filled once by the constructor and then exposed through
 * getters only.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The puzzle battle's enemy at one level.
class EnemyLevel {
public:
    explicit EnemyLevel(Dravo::Json::JsonNode& node);

    std::int32_t Level() const { return level_; }
    std::int32_t Hp() const { return hp_; }
    std::int32_t Pow() const { return pow_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t level_ = 0;
    std::int32_t hp_ = 0;
    std::int32_t pow_ = 0;
    // While this is false, a 0 in the fields above may be a default and not a value from the
    // table.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
