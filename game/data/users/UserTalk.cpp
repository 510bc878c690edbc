#include "game/data/users/UserTalk.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/IdList.h"

namespace Selvora::VxModule::Database::Users {

UserTalk::UserTalk(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        characterID_ = RecordReading::Int(node, "CharacterID");
        talkIds_ = RecordReading::Text(node, "TalkIds");
    });
    node.Dispose();
}

bool UserTalk::CheckReleaseTalk(std::int32_t talkID) const { return IdListContains(talkIds_, talkID); }

}  // namespace Selvora::VxModule::Database::Users
