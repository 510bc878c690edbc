#pragma once

#include <array>
#include <cstdint>

#include "framework/core/reflection/EnumEntry.h"

// Server-subsystem constants the data layer needs, kept low so both can use them.
namespace Selvora::Scripts::Settings {

// The rewarded-ad categories; the server knows them by these numbers (UserAdSetting::AdSettingId).
enum class AdCategory : std::int32_t {
    Akiba = 1,
    Cafe = 2,
    Puzzle = 3,
    Work = 4,
    Login = 5,
    Atelier = 6,
    Gacha = 7,
    Tap = 8,
};

constexpr std::array<Dravo::EnumEntry<AdCategory>, 8> EnumEntries(AdCategory) {
    return {{{AdCategory::Akiba, "Akiba"},
             {AdCategory::Cafe, "Cafe"},
             {AdCategory::Puzzle, "Puzzle"},
             {AdCategory::Work, "Work"},
             {AdCategory::Login, "Login"},
             {AdCategory::Atelier, "Atelier"},
             {AdCategory::Gacha, "Gacha"},
             {AdCategory::Tap, "Tap"}}};
}

}  // namespace Selvora::Scripts::Settings
