#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One pack of the paid currency sold in the store, found by its store Identifier. Special is -1 for
// a regular pack and 1 for a one-time pack.
class Dia {
public:
    explicit Dia(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    Dia(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    std::int32_t Toll() const { return toll_; }
    std::int32_t Free() const { return free_; }
    std::int32_t Price() const { return price_; }
    const std::optional<std::string>& Identifier() const { return identifier_.Get(); }
    std::int32_t Special() const { return special_; }
    const std::optional<std::string>& Description() const { return description_.Get(); }
    const std::optional<std::string>& Label() const { return label_.Get(); }
    // Paid plus free dia the pack grants, summed wide and held to 32 bits.
    std::int32_t Total() const;
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t toll_ = 0;
    std::int32_t free_ = 0;
    std::int32_t price_ = 0;
    MasterText identifier_;
    std::int32_t special_ = 0;
    MasterText description_;
    MasterText label_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
