/*
 * Holds one offer of an exchange shop as plain numbers, set by the constructor and not changed
 * through its interface.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One line of an exchange shop: Value of the target for ExCoin exchange coins.
class ExchangeItem {
public:
    explicit ExchangeItem(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t ExchangeID() const { return exchangeID_; }
    std::int32_t TargetType() const { return targetType_; }
    std::int32_t TargetID() const { return targetID_; }
    std::int32_t Value() const { return value_; }
    // The price is for the whole lot, not per unit: Value 5 with ExCoin 20 means 20 coins for all
    // 5.
    std::int32_t ExCoin() const { return exCoin_; }
    std::int32_t AcquisitionLimit() const { return acquisitionLimit_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t exchangeID_ = 0;
    std::int32_t targetType_ = 0;
    std::int32_t targetID_ = 0;
    std::int32_t value_ = 0;
    std::int32_t exCoin_ = 0;
    std::int32_t acquisitionLimit_ = 0;
    // Stays false until a reading succeeds, as zeros above could also be real values.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
