#pragma once

#include <string>
#include <utility>

#include "game/data/shared/RequestBase.h"
#include "game/server/apis/users/DeviceOs.h"

namespace Selvora::VxModule::Network::Apis::Users {

// Open (no identity, no token): "version", "os", "mode". Nothing in the game sends it.
class IssueUidRequest : public RequestBase {
public:
    explicit IssueUidRequest(std::string mode)
        : version_(DeviceOs::Version()), os_(DeviceOs::Current()), mode_(std::move(mode)) {}

    PostDictionary GetPostDictionary() const override {
        return {{"version", version_}, {"os", os_}, {"mode", mode_}};
    }
    std::string SendPath() const override { return "api/users/issue_uid"; }

private:
    std::string version_;
    std::string os_;
    std::string mode_;
};

}  // namespace Selvora::VxModule::Network::Apis::Users
