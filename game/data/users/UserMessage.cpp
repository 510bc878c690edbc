/*
 * Fills one message row from a JSON element, then disposes the element.
 */
#include "game/data/users/UserMessage.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserMessage::UserMessage(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        id_ = RecordReading::Int(row, "ID");
        // The text is optional in the answer, and value_or lets the field be a plain string.
        message_ = RecordReading::Text(row, "Message").value_or(std::string());
        sendDays_ = RecordReading::OptionalDate(row, "SendDays");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
