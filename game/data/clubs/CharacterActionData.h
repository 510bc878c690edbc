#pragma once

#include <optional>

#include "framework/core/json/JsonNode.h"
#include "game/data/clubs/CharacterAction.h"

namespace Selvora::VxModule::Database {

// Holds the character's reaction read from an answer's "CharacterAction".
class CharacterActionData {
public:
    // No action.
    CharacterActionData() = default;
    // Reads "CharacterAction" of the whole answer; only a root that is no object leaves no action.
    explicit CharacterActionData(const Dravo::Json::JsonNode& root);

    const std::optional<Database::CharacterAction>& CharacterAction() const { return characterAction_; }
    bool IsReadCompleted() const { return characterAction_ && characterAction_->IsReadCompleted(); }

private:
    std::optional<Database::CharacterAction> characterAction_;
};

}  // namespace Selvora::VxModule::Database
