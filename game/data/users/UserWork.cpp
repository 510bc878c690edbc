#include "game/data/users/UserWork.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserWork::UserWork(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        workID_ = RecordReading::Int(node, "WorkID");
        releaseCount_ = RecordReading::Int(node, "ReleaseCount");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
