#pragma once

#include <cstdint>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// One fixed message to the player.
class UserMessage {
public:
    explicit UserMessage(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    // The empty text, never none, when the server sent no message.
    const std::string& Message() const { return message_; }
    lang::DateTime SendDays() const { return sendDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::string message_;
    lang::DateTime sendDays_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
