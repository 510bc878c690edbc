#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A money pack row. Its five fields are read and kept but offered to no one: nothing in the game
// reads this table.
class MoneyItem {
public:
    explicit MoneyItem(Dravo::Json::JsonNode& node);

    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t level_ = 0;
    std::int32_t dia_ = 0;
    std::int32_t money_ = 0;
    std::int32_t rate_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
