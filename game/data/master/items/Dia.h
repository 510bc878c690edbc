#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One pack of the paid currency sold in the store, found by its store Identifier. Special is -1 for
// a regular pack and 1 for a one-time pack.
class Dia {
public:
    explicit Dia(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t Toll() const { return toll_; }
    std::int32_t Free() const { return free_; }
    std::int32_t Price() const { return price_; }
    const std::optional<std::string>& Identifier() const { return identifier_; }
    std::int32_t Special() const { return special_; }
    const std::optional<std::string>& Description() const { return description_; }
    const std::optional<std::string>& Label() const { return label_; }
    // Paid plus free dia the pack grants, summed wide and held to 32 bits.
    std::int32_t Total() const;
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t toll_ = 0;
    std::int32_t free_ = 0;
    std::int32_t price_ = 0;
    std::optional<std::string> identifier_;
    std::int32_t special_ = 0;
    std::optional<std::string> description_;
    std::optional<std::string> label_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
