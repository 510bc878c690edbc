#pragma once

#include <cstdint>

namespace Selvora::VxModule::Network::Apis::Ad {

// The places in the game a rewarded video is watched for; the same names and numbers as the
// application settings' AdCategory, from which callers convert by value. Sent as the number.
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

}  // namespace Selvora::VxModule::Network::Apis::Ad
