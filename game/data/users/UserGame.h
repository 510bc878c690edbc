#pragma once

#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// The player's tapping-game record; callers use the first row.
class UserGame {
public:
    UserGame() = default;
    // A null element reads as an empty record.
    explicit UserGame(Dravo::Json::JsonNode& node);

    // The time since then sets how many walkers the game starts with.
    lang::DateTime TapGameDays() const { return tapGameDays_; }
    // Kept as the server sends it; the game never looks inside.
    const std::optional<std::string>& ClearStages() const { return clearStages_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    lang::DateTime tapGameDays_;
    std::optional<std::string> clearStages_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
