/*
 * Reads a reaction in one guarded pass that accepts a null node.
 */
#include "game/data/clubs/CharacterAction.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterAction::CharacterAction(const Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        // Must come before the first key, which would fail on a null node; returning early ends
        // the read without a failure.
        if (node.IsNull()) return;
        upPoint_ = RecordReading::Int(node, "UpPoint");
        characterMessage_ = RecordReading::Text(node, "CharacterMessage");
        characterExpression_ = RecordReading::Text(node, "CharacterExpression");
        characterPose_ = RecordReading::Text(node, "CharacterPose");
    });
}

}  // namespace Selvora::VxModule::Database
