#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Selvora::Scripts::TapGame {

class SdActor;

// Makes the walkers from their template under one parent, counts the live ones and stores that
// count for the next visit.
class ActorFactoryModule : public engine::Component {
public:
    static constexpr const char* KeySdActorCount = "KeySdActorCount";

    struct Widgets {
        const engine::Template* SdActorTemplate = nullptr;
        engine::Transform* SdActorParent = nullptr;
        engine::Transform* TreasureParent = nullptr;
        engine::Transform* EffectTarget = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    static std::int32_t LocalSdActorCount();
    static void SetLocalSdActorCount(std::int32_t count);

    // Whether a walker was made (a missing template or parent makes none, logged).
    bool SpawnSdActor(bool isAlready);
    // The walkers of the parent, in child order, leaving out those that are leaving.
    std::vector<SdActor*> SdActors() const;
    bool HasSdCharacter() const { return !SdActors().empty(); }
    void UpdateLocalSdActorCount() const;
    void Clear();
    engine::Transform* EffectTarget() const { return _effectTarget.Get(); }
    std::int32_t SpawnCount() const { return _spawnCount; }

    rx::ReactiveProperty<bool> CanMoving{true};
    rx::ReactiveProperty<std::int32_t> SdActorCount{0};

private:
    const engine::Template* _sdActorTemplate = nullptr;
    engine::Handle<engine::Transform> _sdActorParent;
    engine::Handle<engine::Transform> _treasureParent;
    engine::Handle<engine::Transform> _effectTarget;
    std::int32_t _spawnCount = 0;
};

}  // namespace Selvora::Scripts::TapGame
