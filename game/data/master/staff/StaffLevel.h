#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One level of one rarity, found by (Level, Rare), with the work reward rates in percent.
class StaffLevel {
public:
    explicit StaffLevel(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t Rare() const { return rare_; }
    std::int32_t Level() const { return level_; }
    std::int32_t NextExp() const { return nextExp_; }
    std::int32_t Specialty() const { return specialty_; }
    std::int32_t Disadvantage() const { return disadvantage_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t rare_ = 0;
    std::int32_t level_ = 0;
    std::int32_t nextExp_ = 0;
    std::int32_t specialty_ = 0;
    std::int32_t disadvantage_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
