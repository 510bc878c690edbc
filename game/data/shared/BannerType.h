#pragma once

#include <cstdint>

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

// What a banner's BannerTypeID names.
struct BannerType {
    static constexpr std::int32_t Web = 1;
    static constexpr std::int32_t Gacha = 2;
};

}  // namespace Selvora::Scripts::Settings
