#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// The identity of an account taken over from another device, from the answer's "TakeOver"
// object; the title scene stores it as the device's identity.
class TakeOverData {
public:
    TakeOverData() = default;
    explicit TakeOverData(const Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Uid() const { return uid_; }
    // The server's key is "OnetimeToken".
    const std::optional<std::string>& OneTimeToken() const { return oneTimeToken_; }

    // Complete only with a real identity (an id above 0, a uid and a token): storing less would
    // leave the device unable to log in, so the caller keeps the old identity instead.
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> uid_;
    std::optional<std::string> oneTimeToken_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
