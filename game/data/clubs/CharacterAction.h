#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The character's reaction to an order or a present: the affection points gained, the line, and
// the expression and pose to show.
class CharacterAction {
public:
    // A node holding nothing is an answer without a reaction: all defaults, nothing logged.
    explicit CharacterAction(const Dravo::Json::JsonNode& node);

    std::int32_t UpPoint() const { return upPoint_; }
    const std::optional<std::string>& CharacterMessage() const { return characterMessage_; }
    const std::optional<std::string>& CharacterExpression() const { return characterExpression_; }
    const std::optional<std::string>& CharacterPose() const { return characterPose_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t upPoint_ = 0;
    std::optional<std::string> characterMessage_;
    std::optional<std::string> characterExpression_;
    std::optional<std::string> characterPose_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
