#pragma once

#include <cstdint>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

// What an exchange line's TargetType names.
struct ExchangeItemTarget {
    static constexpr std::int32_t Item = 1;
    static constexpr std::int32_t Avatar = 2;
    static constexpr std::int32_t Episode = 3;
    static constexpr std::int32_t Still = 4;
    static constexpr std::int32_t Voice = 5;
};

}  // namespace Selvora::Scripts::Settings
