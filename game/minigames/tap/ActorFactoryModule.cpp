/*
 * Creates walkers under a parent transform and publishes how many are alive. The number is not
 * kept by adding and subtracting: SdActors walks the parent's children each time, and both
 * spawning and a walker's destroy event publish a fresh count. SetWidgets has to come first, since
 * without a template and parent SpawnSdActor only logs and returns false. The count reaches the
 * player preferences only when it is stored explicitly.
 */
#include "game/minigames/tap/ActorFactoryModule.h"

#include "game/minigames/tap/SdActor.h"
#include "game/minigames/tap/TapGameRules.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::TapGame {

void ActorFactoryModule::SetWidgets(const Widgets& widgets) {
    _sdActorTemplate = widgets.SdActorTemplate;
    _sdActorParent = widgets.SdActorParent;
    _treasureParent = widgets.TreasureParent;
    _effectTarget = widgets.EffectTarget;
}

// Gives 0 when no count has been stored yet.
std::int32_t ActorFactoryModule::LocalSdActorCount() { return engine::PlayerPrefs::GetInt(KeySdActorCount, 0); }

void ActorFactoryModule::SetLocalSdActorCount(std::int32_t count) {
    engine::PlayerPrefs::SetInt(KeySdActorCount, count);
}

bool ActorFactoryModule::SpawnSdActor(bool isAlready) {
    auto* parent = _sdActorParent.Get();
    if (_sdActorTemplate == nullptr || parent == nullptr) {
        engine::Debug::LogError("ActorFactoryModule: no walker template or parent; no walker is made");
        return false;
    }
    auto& object = engine::Instantiate(*_sdActorTemplate, parent);
    auto* actor = object.GetComponent<SdActor>();
    if (actor == nullptr) {
        engine::Debug::LogError("ActorFactoryModule: the walker template has no SdActor");
        // Removed at once, so that the failed object does not linger under the walkers' parent.
        engine::DestroyImmediate(&object);
        return false;
    }
    actor->Initialize(isAlready);
    // The running spawn number decides the drawing order: the first walker gets SortOrder(0), the
    // second SortOrder(1). It does not go down when walkers leave.
    actor->ZSortOrder.SetValueAndForceNotify(TapGameRules::SortOrder(_spawnCount));
    // Tied to this module's lifetime, because the callback captures this and a walker could
    // otherwise report to a module that is gone.
    actor->OnDestroyEvent.AsObservable()
        .Subscribe([this](const rx::Unit&) {
            SdActorCount.SetValueAndForceNotify(static_cast<std::int32_t>(SdActors().size()));
        })
        .AddTo(*this);
    ++_spawnCount;
    SdActorCount.SetValueAndForceNotify(static_cast<std::int32_t>(SdActors().size()));
    return true;
}

std::vector<SdActor*> ActorFactoryModule::SdActors() const {
    std::vector<SdActor*> actors;
    auto* parent = _sdActorParent.Get();
    if (parent == nullptr) return actors;
    for (std::int32_t i = 0; i < parent->childCount(); ++i) {
        auto* actor = parent->GetChild(i).gameObject().GetComponent<SdActor>();
        if (actor != nullptr && !actor->IsDestroyed()) actors.push_back(actor);
    }
    return actors;
}

void ActorFactoryModule::UpdateLocalSdActorCount() const {
    SetLocalSdActorCount(static_cast<std::int32_t>(SdActors().size()));
}

void ActorFactoryModule::Clear() {
    for (auto* parent : {_sdActorParent.Get(), _treasureParent.Get()}) {
        if (parent == nullptr) continue;
        // From the last child to the first, so the indexes still to come stay valid if a child
        // leaves the list. The spawn number and the stored count are left as they are.
        for (std::int32_t i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(&parent->GetChild(i).gameObject());
    }
}

}  // namespace Selvora::Scripts::TapGame
