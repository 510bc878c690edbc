#pragma once

#include <cstdint>

namespace Selvora::Scripts::Exchange {

// The kind of goods of an exchange line (its TargetType), naming the table its TargetID is in.
enum class ExchangeItemTarget : std::int32_t {
    Item = 1,     // master Item
    Avatar = 2,   // master Avatar
    Episode = 3,  // master BillingEpisode
    Still = 4,    // master StillVoiceSetting
    Voice = 5,    // master StillVoiceSetting
};

}  // namespace Selvora::Scripts::Exchange
