#include "game/data/clubs/ClubTalkData.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Clubs {

ClubTalkData::ClubTalkData(const Dravo::Json::JsonNode& node) {
    // The points come before the texts. Both numbers are range-tested: an id cut to its low 32 bits
    // would send another talk back to the server.
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterPoint_ = RecordReading::Int(node, "CharacterPoint");
        selectLabel_ = RecordReading::Text(node, "SelectLabel");
        selectContents_ = RecordReading::Text(node, "SelectContents");
        characterMessage_ = RecordReading::Text(node, "CharacterMessage");
        characterExpression_ = RecordReading::Text(node, "CharacterExpression");
        characterPose_ = RecordReading::Text(node, "CharacterPose");
    });
}

}  // namespace Selvora::VxModule::Database::Clubs
