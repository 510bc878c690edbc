#pragma once

#include <cstdint>

#include "game/data/shared/AppSettings.h"

namespace Selvora::Scripts::Exchange {

// The categories an exchange's still or voice line is told apart by (its setting's CategoryID);
// BillingEp marks the voices of a paid episode, listed under that episode's line.
enum class StillVoiceCategory : std::int32_t {
    BillingEp = Settings::AppSettings::StillVoiceCategory::BillingEp,
    StillVoice = Settings::AppSettings::StillVoiceCategory::StillVoice,
    Still = Settings::AppSettings::StillVoiceCategory::Still,
    Voice = Settings::AppSettings::StillVoiceCategory::Voice,
};

}  // namespace Selvora::Scripts::Exchange
