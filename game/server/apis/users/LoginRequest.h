#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/data/shared/Ids.h"
#include "game/data/shared/RequestBase.h"
#include "game/server/apis/users/DeviceOs.h"

namespace Selvora::VxModule::Network::Apis::Users {

// Identified, without a one-time token: "version", "fcm_token" only when a push token is given,
// then "user_id" and "uid" of the ids passed.
class LoginRequest : public RequestBase {
public:
    LoginRequest(Network::Ids ids, std::optional<std::string> fcmToken)
        : ids_(std::move(ids)), version_(DeviceOs::Version()), fcmToken_(std::move(fcmToken)) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields{{"version", version_}};
        if (fcmToken_) fields.emplace_back("fcm_token", *fcmToken_);
        ids_.SetKeyValue(fields);
        return fields;
    }
    std::string SendPath() const override { return "api/users/login"; }

private:
    Network::Ids ids_;
    std::string version_;
    std::optional<std::string> fcmToken_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
