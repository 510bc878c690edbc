/*
 * Holds the tapping game's arithmetic as stateless functions, so each result depends on the
 * arguments alone.
 */
#include "game/minigames/tap/TapGameRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "game/data/master/MasterData.h"

namespace Selvora::Scripts::TapGame {

std::int32_t TapGameRules::CatchUpCount(lang::DateTime jpNow, std::optional<lang::DateTime> lastGame) {
    const lang::DateTime since = lastGame ? *lastGame : jpNow - lang::TimeSpan::FromHours(1);
    // Only full 10 s steps count: 95 s gives 9, and the assumed hour without a record gives 360.
    const double count = std::trunc((jpNow - since).TotalSeconds() / 10.0);
    if (!(count > 0)) return 0;
    // Clamped before the cast, because converting a double beyond the int32 range is undefined.
    if (count >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(count);
}

double TapGameRules::WalkDuration(float distance, std::int32_t walkConstant) {
    constexpr double MoveTimeLerp = 1000;
    // A constant of 1 would divide by zero below and a smaller one would turn the share negative,
    // so both are settled here.
    if (walkConstant <= 1) return distance > 1 ? MoveTimeLerp : 0;
    // Distance 3 with constant 5 gives (3 - 1) / (5 - 1) = 0.5, hence 500 s.
    const double share = (static_cast<double>(distance) - 1.0) / (static_cast<double>(walkConstant) - 1.0);
    return MoveTimeLerp * std::clamp(share, 0.0, 1.0);
}

std::optional<std::int32_t> TapGameRules::MaxSpawnCount(const VxModule::Database::MasterData& master,
                                                        std::int32_t workLevel) {
    const std::int32_t level = UserLevel(workLevel);
    if (!master.TapGames()) return std::nullopt;
    // The first row with the level wins.
    for (const auto& row : *master.TapGames())
        if (row.Level() == level) return row.EnemyNum();
    return std::nullopt;
}

bool TapGameRules::OffersVideo(bool adAllowed, std::int32_t base, std::int32_t taps, std::int32_t previous) {
    constexpr std::int64_t TapGameAdCounter = 360;
    // Summed in 64 bits so large counts cannot overflow. The limit is strict: with base 100 and
    // previous 0, 260 taps make 360 and offer nothing, the 261st does.
    return adAllowed && static_cast<std::int64_t>(base) + taps > static_cast<std::int64_t>(previous) + TapGameAdCounter;
}

std::string TapGameRules::Tenths(float seconds) {
    const double tenths = std::round(static_cast<double>(seconds) * 10.0);
    char text[48];
    // A small negative such as -0.04 rounds to negative zero, which is replaced so that the text
    // never reads "-0.0".
    std::snprintf(text, sizeof text, "%.1f", (tenths == 0 ? 0.0 : tenths) / 10.0);
    return text;
}

}  // namespace Selvora::Scripts::TapGame
