/*
 * Copies one work row into plain numbers and records whether the reading succeeded.
 */
#include "game/data/users/UserWork.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserWork::UserWork(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        id_ = RecordReading::Int(row, "ID");
        workID_ = RecordReading::Int(row, "WorkID");
        releaseCount_ = RecordReading::Int(row, "ReleaseCount");
    });
    // The caller's node is spent from here on, even when the reading failed.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
