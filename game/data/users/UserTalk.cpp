/*
 * Reads one character's row and keeps the talk ids as text, which each release check hands to
 * IdListContains.
 */
#include "game/data/users/UserTalk.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/IdList.h"

namespace Selvora::VxModule::Database::Users {

UserTalk::UserTalk(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        characterID_ = RecordReading::Int(row, "CharacterID");
        talkIds_ = RecordReading::Text(row, "TalkIds");
    });
    // Disposed after a failed reading too; the caller's node is spent.
    node.Dispose();
}

bool UserTalk::CheckReleaseTalk(std::int32_t talkID) const { return IdListContains(talkIds_, talkID); }

}  // namespace Selvora::VxModule::Database::Users
