#include "game/data/users/UserMessage.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserMessage::UserMessage(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        message_ = RecordReading::Text(node, "Message").value_or(std::string());
        sendDays_ = RecordReading::OptionalDate(node, "SendDays");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
