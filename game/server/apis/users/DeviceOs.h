#pragma once

#include <string>

#include "platform/engine/device/Application.h"
#include "platform/engine/device/RuntimePlatform.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The "os" the account calls send: "iOS" on the iPhone platform, otherwise the name of the
// engine's platform value. Read when a request is built.
struct DeviceOs {
    static std::string Name(engine::RuntimePlatform platform) {
        switch (platform) {
            case engine::RuntimePlatform::IPhonePlayer:
                return "iOS";
            case engine::RuntimePlatform::Android:
                return "Android";
            case engine::RuntimePlatform::Other:
                return "Other";
        }
        return std::to_string(static_cast<int>(platform));
    }
    static std::string Current() { return Name(engine::Application::Current().platform()); }
    static std::string Version() { return engine::Application::Current().version(); }
};

}  // namespace Selvora::VxModule::Network::Apis::Users
