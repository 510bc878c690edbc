#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One prize of a gacha draw; with ExFlg the result screen shows ExCoin exchange coins instead
// of the quantity.
class GachaResult {
public:
    explicit GachaResult(const Dravo::Json::JsonNode& node);

    const std::optional<std::string>& TargetType() const { return targetType_; }
    std::int32_t TargetID() const { return targetID_; }
    std::int32_t Value() const { return value_; }
    bool ExFlg() const { return exFlg_; }
    std::int32_t ExCoin() const { return exCoin_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::optional<std::string> targetType_;
    std::int32_t targetID_ = 0;
    std::int32_t value_ = 0;
    bool exFlg_ = false;
    std::int32_t exCoin_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
