/*
 * Holds one stage row: two ids, a title and three amounts, which the constructor reads and nothing
 * changes later.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A stage row of the server's tables; no answer delivers it.
class Stage {
public:
    // The node is disposed here, so whatever else is needed from it must be read first.
    explicit Stage(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    const std::optional<std::string>& Title() const { return title_; }
    std::int32_t Money() const { return money_; }
    std::int32_t CharmExp() const { return charmExp_; }
    std::int32_t WorkExp() const { return workExp_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    std::optional<std::string> title_;
    std::int32_t money_ = 0;
    std::int32_t charmExp_ = 0;
    std::int32_t workExp_ = 0;
    // Starts false; the result of the constructor's read then replaces it.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
