/*
 * Holds one choice's label and contents together with the character's line, expression, pose and
 * points. It starts blank or is read from JSON by its constructor, and it has no setters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Clubs {

// One talk choice of the club; its ID goes back to the server when the player picks it.
class ClubTalkData {
public:
    // Numbers 0, texts unset and the flag false, so it does not pass for a talk that was read.
    ClubTalkData() = default;
    // The node is const, so it is not disposed here.
    explicit ClubTalkData(const Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& SelectLabel() const { return selectLabel_; }
    const std::optional<std::string>& SelectContents() const { return selectContents_; }
    const std::optional<std::string>& CharacterMessage() const { return characterMessage_; }
    std::int32_t CharacterPoint() const { return characterPoint_; }
    const std::optional<std::string>& CharacterExpression() const { return characterExpression_; }
    const std::optional<std::string>& CharacterPose() const { return characterPose_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> selectLabel_;
    std::optional<std::string> selectContents_;
    std::optional<std::string> characterMessage_;
    // Read right after the id and before the texts, so it can be set while they are still unset.
    std::int32_t characterPoint_ = 0;
    std::optional<std::string> characterExpression_;
    std::optional<std::string> characterPose_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Clubs
