/*
 * Decides when the factory is asked for another walker. Initialize first replays the stored count
 * and the walkers owed since the last game, then follows IsFeverTime, whose value picks the
 * threshold for RunClock. The clock and the start loops share CanSpawn as their gate. SetFactory
 * must come before Initialize, which otherwise gives up before any clock is started.
 */
#include "game/minigames/tap/SdSpawnerModule.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/facade/NuvelaData.h"
#include "game/data/time/DateTimeEx.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/TapGameRules.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Timer.h"

namespace Selvora::Scripts::TapGame {

namespace {

// The last game's time; none without a readable record.
std::optional<lang::DateTime> LastGame() {
    const auto games = Utility::NuvelaData::UserDataManager().UserGameData();
    if (!games || !games->UserGames() || games->UserGames()->empty()) return std::nullopt;
    return games->UserGames()->front().TapGameDays();
}

}  // namespace

void SdSpawnerModule::Initialize() {
    auto* factory = _factory.Get();
    if (factory == nullptr) {
        engine::Debug::LogError("SdSpawnerModule: no factory; no walker comes");
        return;
    }
    // Both numbers are taken before the first spawn, so the spawns below cannot alter what is
    // owed.
    const std::int32_t restored = ActorFactoryModule::LocalSdActorCount();
    const std::int32_t catchUp = TapGameRules::CatchUpCount(VxModule::Common::DateTimeEx::JpNow(), LastGame());
    // Each run stops at the maximum (the scene recomputes CanSpawn after every spawn), and at a
    // spawn that makes nothing, which would otherwise loop for every owed walker.
    for (std::int32_t i = 0; i < restored && CanSpawn.Value(); ++i)
        if (!factory->SpawnSdActor(true)) break;
    for (std::int32_t i = 0; i < catchUp && CanSpawn.Value(); ++i)
        if (!factory->SpawnSdActor(false)) break;
    factory->UpdateLocalSdActorCount();

    // The subscription also delivers the current value, which starts the first clock.
    feverWatch_ = IsFeverTime.AsObservable().Subscribe([this](bool fever) {
        if (fever) {
            SpawnFeverFunction();
        } else {
            SpawnNormalFunction();
        }
    });
}

void SdSpawnerModule::SpawnNormalFunction() { RunClock(SpawnNormalRatePerSecond); }

void SdSpawnerModule::SpawnFeverFunction() { RunClock(SpawnFeverRatePerSecond); }

void SdSpawnerModule::RunClock(float threshold) {
    // Setting an empty disposable stops the old interval first, so two clocks never run side by
    // side.
    clock_.Set(rx::Disposable());
    // Shared by the ticks of one clock; a new clock gets a new sum.
    auto cycle = std::make_shared<TickSum>();
    clock_.Set(rx::Interval(TickSum::TickSeconds).Subscribe([this, cycle, threshold](std::int64_t) {
        // A blocked tick is dropped, not reset: a sum of 4.2 s stays at 4.2 and goes on from
        // there.
        if (!CanSpawn.Value()) return;
        if (!cycle->Add(threshold)) {
            SpawnTimer.SetValueAndForceNotify(cycle->Sum);
            return;
        }
        cycle->Sum = 0;
        if (auto* factory = _factory.Get()) {
            factory->SpawnSdActor(false);
            factory->UpdateLocalSdActorCount();
        }
    }));
}

void SdSpawnerModule::OnDestroy() {
    feverWatch_.Dispose();
    clock_.Dispose();
}

}  // namespace Selvora::Scripts::TapGame
