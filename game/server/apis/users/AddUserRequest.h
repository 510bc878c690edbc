/*
 * Collects what is needed to create an account and turns it into form fields. It derives from the
 * plain request base because no identity exists yet to send along.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/data/shared/RequestBase.h"
#include "game/server/apis/users/DeviceOs.h"

namespace Selvora::VxModule::Network::Apis::Users {

// A new account, before the device has any identity: "name", "character_id", "version", "os", "lang".
class AddUserRequest : public RequestBase {
public:
    // The version and platform are read here, once, so a request that is kept and posted later
    // still carries the values from its construction.
    AddUserRequest(std::string name, std::int32_t characterId, std::string lang)
        : name_(std::move(name)),
          characterId_(characterId),
          version_(DeviceOs::Version()),
          os_(DeviceOs::Current()),
          lang_(std::move(lang)) {}

    PostDictionary GetPostDictionary() const override {
        // Starts a new list instead of extending base class fields.
        return {{"name", name_},
                {"character_id", std::to_string(characterId_)},
                {"version", version_},
                {"os", os_},
                {"lang", lang_}};
    }
    std::string SendPath() const override { return "api/users/add"; }

private:
    std::string name_;
    std::int32_t characterId_;
    std::string version_;
    std::string os_;
    std::string lang_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
