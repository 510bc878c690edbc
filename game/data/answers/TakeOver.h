#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// An older form of the take-over identity (key "OneTimeToken"); no answer delivers it.
class TakeOver {
public:
    explicit TakeOver(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Uid() const { return uid_; }
    const std::optional<std::string>& OneTimeToken() const { return oneTimeToken_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> uid_;
    std::optional<std::string> oneTimeToken_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
