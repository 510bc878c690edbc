#pragma once

#include <string_view>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

// Names of the stored-settings keys.
struct PrefKey {
    static constexpr std::string_view UserId = "UserId";  // an integer
    static constexpr std::string_view UserUid = "UserUid";
    static constexpr std::string_view UserToken = "UserToken";
};

}  // namespace Selvora::Scripts::Settings
