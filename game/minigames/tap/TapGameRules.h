#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database {
class MasterData;
}

namespace Selvora::Scripts::TapGame {

// One cycle of a tapping-game clock: 0.1 s ticks added up in single precision from 0 and compared
// with a threshold. The sums are the game's rule and must not be made exact: 100 ticks reach
// 10.000002 (a walker at the 100th tick), 600 ticks stay just below 60 (fever ends at the 601st).
struct TickSum {
    static constexpr float Tick = 0.1f;
    static constexpr double TickSeconds = 0.1;

    float Sum = 0;

    // Adds one tick; true once the sum has reached `threshold`.
    bool Add(float threshold) {
        Sum += Tick;
        return Sum >= threshold;
    }
};

struct TapGameRules {
    TapGameRules() = delete;

    // Walkers owed for the time since the last game, one per 10 s. No record counts as a game an
    // hour ago; a record's time that is the minimum date saturates; a time ahead of `jpNow` owes
    // nothing.
    static std::int32_t CatchUpCount(lang::DateTime jpNow, std::optional<lang::DateTime> lastGame);

    // Seconds a walk of `distance` takes with walk constant `walkConstant`: 1000 s times where the
    // distance lies between 1 and the constant, clamped to [0, 1].
    static double WalkDuration(float distance, std::int32_t walkConstant);

    // The player's work level as the game reads it: 0 counts as 1.
    static std::int32_t UserLevel(std::int32_t workLevel) { return workLevel == 0 ? 1 : workLevel; }
    // The walkers allowed at that level; none when the master holds no row for it.
    static std::optional<std::int32_t> MaxSpawnCount(const VxModule::Database::MasterData& master,
                                                     std::int32_t workLevel);

    // Whether the rewarded video is offered after `taps` scored taps of this visit, with the tap
    // mission's count `base` and the total stored at the last granted video `previous`.
    static bool OffersVideo(bool adAllowed, std::int32_t base, std::int32_t taps, std::int32_t previous);

    // The drawing order of the `spawnIndex`-th walker of a visit (from 0): its marker; its
    // character draws one above, its point text two above. Order 0 keeps the template's orders.
    static std::int32_t SortOrder(std::int32_t spawnIndex) { return spawnIndex * 3; }

    // A clock's seconds written with one decimal ("0.0"), halves rounded away from zero.
    static std::string Tenths(float seconds);
};

}  // namespace Selvora::Scripts::TapGame
