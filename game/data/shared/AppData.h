#pragma once

#include <string>
#include <string_view>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

class AppData {
public:
    AppData() = delete;

    // The localised "GameTitle", looked up at the first call and kept for the rest of the run.
    static const std::string& APP_NAME_FULL();
    // The support mail address: a setting of this build.
    static constexpr std::string_view MAIL_ADDRESS_SUPPORT = "support@cosplay-club.example";
};

}  // namespace Selvora::Scripts::Settings
