#pragma once

#include <string_view>

namespace Selvora::Scripts::Settings {

// The kinds of a gacha draw: what pays for it and how many at once.
struct GachaSetting {
    static constexpr std::string_view Ticket = "Ticket";
    static constexpr std::string_view Dia = "Dia";
    static constexpr std::string_view One = "One";
    static constexpr std::string_view Continuous = "Continuous";
};

}  // namespace Selvora::Scripts::Settings
