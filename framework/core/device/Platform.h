#pragma once

#include <string_view>

namespace Dravo::Utilities::Informations {

// Facts of the platform the build targets: this build targets Android.
class Platform {
public:
    static constexpr std::string_view OsLowercasePrefix() { return "android"; }
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIos() { return false; }
    static constexpr bool IsEditor() { return false; }
};

}  // namespace Dravo::Utilities::Informations
