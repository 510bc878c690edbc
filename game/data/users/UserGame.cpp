/*
 * Builds one tapping-game record from a JSON element and disposes the element afterwards.
 */
#include "game/data/users/UserGame.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserGame::UserGame(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        // This return leaves only the lambda, so a null element is still disposed below.
        if (node.IsNull()) return;
        Dravo::Json::JsonFields row(node);
        tapGameDays_ = RecordReading::OptionalDate(row, "TapGameDays");
        clearStages_ = RecordReading::Text(row, "ClearStages");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
