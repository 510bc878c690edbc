#include "game/data/users/UserGame.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserGame::UserGame(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        if (node.IsNull()) return;
        tapGameDays_ = RecordReading::OptionalDate(node, "TapGameDays");
        clearStages_ = RecordReading::Text(node, "ClearStages");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
