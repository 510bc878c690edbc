#pragma once

#include "game/minigames/tap/ActorFactoryModule.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Selvora::Scripts::TapGame {

// When one more walker comes. At the start of a visit it restores the last visit's walkers and
// adds one per 10 s since the last game; then its clock brings one each time it has counted 10 s
// (0.3 s in fever time). The clock counts only while walkers may spawn, and each switch of fever
// time starts the other clock from 0.
//
// ticks (0.1 s)      : -1-2-...-99-100-1-2-...
// SpawnTimer          : -.1-.2-...-9.9-----.1-.2-...      (100th tick: a walker, nothing shown)
// Cost: one interval timer for the visit, one walker per cycle.
class SdSpawnerModule : public engine::Component {
public:
    static constexpr float SpawnFeverRatePerSecond = 0.3f;
    static constexpr float SpawnNormalRatePerSecond = 10.0f;

    void SetFactory(ActorFactoryModule* factory) { _factory = factory; }

    void Initialize();
    void SpawnNormalFunction();
    void SpawnFeverFunction();

    rx::ReactiveProperty<float> SpawnTimer{0};
    rx::ReactiveProperty<bool> CanSpawn{false};
    rx::ReactiveProperty<bool> IsFeverTime{false};

protected:
    void OnDestroy() override;

private:
    void RunClock(float threshold);

    engine::Handle<ActorFactoryModule> _factory;
    rx::SerialDisposable clock_;
    rx::Disposable feverWatch_;
};

}  // namespace Selvora::Scripts::TapGame
