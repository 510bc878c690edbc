#pragma once

#include <string_view>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

// What a gacha result's TargetType names.
struct GachaResultTarget {
    static constexpr std::string_view Item = "Item";
    static constexpr std::string_view Avatar = "Avatar";
    static constexpr std::string_view Episode = "Episode";
    static constexpr std::string_view Still = "Still";
    static constexpr std::string_view Voice = "Voice";
};

}  // namespace Selvora::Scripts::Settings
